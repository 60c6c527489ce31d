// Building the gallery's template: the title, a scrolled column of groups, the close button, and, kept inside it
// inactive, the templates of a group container, a picture item with its three stars, a locked placeholder and a
// separator; a picture never finished is drawn through a grey material.
#include <memory>
#include <string>

#include "engine/render/FragmentQuad.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderKernel.h"
#include "engine/render/TextureSampler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/TemplateElements.h"
#include "ui/kit/DynamicElement.h"
#include "ui/screens/GalleryScreen.h"
#include "ui/screens/ResultMenuTemplates.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Cream(1.0f, 0.95f, 0.86f, 1.0f);
const Color Cocoa(0.36f, 0.22f, 0.14f, 1.0f);
const Color EmptyStar(0.55f, 0.45f, 0.4f, 1.0f);
const Vector2 CellSize(220.0f, 270.0f);
constexpr float ContentWidth = 960.0f;

// The texture's brightness in a soft grey, keeping its alpha: the look of a picture not yet drawn.
class GreyKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    void Run(const Engine::KernelContext&, const Engine::PixelBand&) const override {}
    void BeginDraw(const Engine::KernelContext& context) override {
        mainTexture = context.mainTexture(Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    Color Shade(const Engine::KernelContext&, const Engine::Fragment& fragment) const override {
        const Color texel = mainTexture.Sample(fragment.uv.x, fragment.uv.y);
        const float grey = 0.25f + 0.5f * (0.3f * texel.r + 0.59f * texel.g + 0.11f * texel.b);
        return Color(grey, grey, grey, texel.a * fragment.color.a);
    }
    Engine::MeshBlend blend(const Engine::KernelContext&) const override { return Engine::MeshBlend::Alpha; }

private:
    Engine::TextureSampler mainTexture;
};

Ref<Engine::Material> GreyMaterial() {
    static Ref<Engine::Shader> shader;
    if (!shader)
        shader = Engine::Object::Create<Engine::Shader>("Brewdock/UI/NotPassedLevel", std::make_unique<GreyKernel>());
    return Engine::Object::Create<Engine::Material>(shader);
}

Ref<GameObject> GroupTemplate(const Ref<GameObject>& root) {
    auto group = TemplateElements::Rect(root, "Group", Vector2(ContentWidth, CellSize.y))->gameObject();
    auto grid = group->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetCellSize(CellSize);
    grid->SetSpacing(Vector2(20.0f, 20.0f));
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    group->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    group->SetActive(false);
    return group;
}

Ref<GalleryItem> PictureTemplate(const Ref<GameObject>& root) {
    auto object = Panel(root, "Picture", CellSize, Cream)->gameObject();
    object->GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    object->AddComponent<Engine::UI::Button>();
    auto item = object->AddComponent<GalleryItem>();
    item->iconSurfaceLevel = ResultMenuTemplates::Icon(object, "Icon", {}, 190.0f, Vector2(0.0f, 28.0f));
    item->notPassedLevelMaterial = GreyMaterial();
    auto stars = TemplateElements::Rect(object, "Stars", Vector2(200.0f, 60.0f), Vector2(0.0f, -100.0f))->gameObject();
    const auto empty = ResultMenuTemplates::StarSprite(EmptyStar);
    const auto filled = ResultMenuTemplates::StarSprite(Gold);
    for (int i = 0; i < GalleryItem::MaxStars; ++i) {
        const Vector2 place((static_cast<float>(i) - 1.0f) * 64.0f, 0.0f);
        ResultMenuTemplates::Icon(stars, "Slot" + std::to_string(i + 1), empty, 58.0f, place);
        auto star = ResultMenuTemplates::Icon(stars, "Star" + std::to_string(i + 1), filled, 58.0f, place);
        star->gameObject()->SetActive(false);
        item->filledStars.push_back(star->gameObject());
    }
    item->starsRoot = stars;
    auto grow = std::make_shared<ScaleTweenSettings>();
    grow->duration = 0.25f;
    grow->ease = Engine::Ease::OutBack;
    object->AddComponent<DynamicElement>()->animationsSettings.push_back(grow);
    object->SetActive(false);
    return item;
}

Ref<GameObject> PlaceholderTemplate(const Ref<GameObject>& root) {
    auto object = Panel(root, "Locked", CellSize, Color(0.3f, 0.24f, 0.22f, 1.0f))->gameObject();
    auto lock = Panel(object, "Lock", Vector2(90.0f, 70.0f), Color(0.6f, 0.55f, 0.5f, 1.0f), Vector2(0.0f, -10.0f));
    Panel(lock->gameObject(), "Shackle", Vector2(54.0f, 50.0f), Color(0.6f, 0.55f, 0.5f, 0.7f), Vector2(0.0f, 52.0f));
    object->SetActive(false);
    return object;
}

Ref<GalleryLockGroupSeperate> SeparatorTemplate(const Ref<GameObject>& root) {
    auto object = TemplateElements::Rect(root, "Separator", Vector2(ContentWidth, 110.0f))->gameObject();
    Panel(object, "Line", Vector2(ContentWidth, 6.0f), Color(1.0f, 1.0f, 1.0f, 0.3f), Vector2(0.0f, -50.0f));
    auto separator = object->AddComponent<GalleryLockGroupSeperate>();
    separator->needStarText =
        Caption(object, "NeedStars", "0", Vector2(200.0f, 90.0f), Vector2(-40.0f, 10.0f), 64, Color::white);
    ResultMenuTemplates::Icon(object, "Star", ResultMenuTemplates::StarSprite(Gold), 70.0f, Vector2(70.0f, 10.0f));
    object->SetActive(false);
    return separator;
}

// The column of groups inside its masked viewport; the column grows with what it holds.
Ref<Engine::Transform> Column(const Ref<GameObject>& root) {
    auto viewport = TemplateElements::Rect(root, "Viewport", Vector2(ContentWidth, 1400.0f), Vector2(0.0f, 20.0f));
    viewport->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    auto content = TemplateElements::Rect(viewport->gameObject(), "Content", Vector2(ContentWidth, 1400.0f),
                                          Vector2::zero, Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto column = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(24.0f);
    column->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto scroll = viewport->gameObject()->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    return content->transform();
}

}  // namespace

Ref<GameObject> GalleryScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_gallery", Color(0.3f, 0.19f, 0.13f, 1.0f));
    Caption(root, "Title", "GALLERY", Vector2(700.0f, 120.0f), Vector2(0.0f, 840.0f), 84, Gold);
    auto controller = root->AddComponent<GalleryCollectionController>();
    controller->itemsRoot = Column(root);
    controller->groupItemsTemplate = GroupTemplate(root);
    controller->unlockLevelItemTemplate = PictureTemplate(root);
    controller->lockedLevelItemTemplate = PlaceholderTemplate(root);
    controller->galleryLockGroupSeperateTemplate = SeparatorTemplate(root);
    // After the controller, so the grid is built when the screen wakes.
    auto screen = root->AddComponent<GalleryScreen>();
    screen->closeButton = ResultMenuTemplates::LabelledButton(root, "CloseButton", "CLOSE", Vector2(420.0f, 130.0f),
                                                              Vector2(0.0f, -840.0f), Cocoa);
    return root;
}
