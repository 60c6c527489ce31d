// Building the order bubble's template.
#include "ui/screens/OrderMessageTemplate.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/OrderMessage.h"
#include "ui/screens/ResultMenuTemplates.h"

namespace OrderMessageTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Assembles the order bubble out of plain coloured images and registers the builder under its
// path. Build stacks the pieces from back to front, then adds the OrderMessage component and hands
// it the back, the icon and the bonus object, which it fills per level. The images ignore the
// pointer.
Ref<Engine::UI::Image> Picture(const Ref<GameObject>& parent, std::string name, Vector2 size, Color color,
                               Vector2 position = Vector2::zero) {
    auto image = Rect(parent, std::move(name), size, position)->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

Ref<GameObject> Build() {
    auto root = GameObject::Create("Gui_Message_order_message");
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(260.0f, 300.0f));
    root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    // OrderMessage's Awake takes the local scale as the bubble's shown size, so this comes before
    // the component is added.
    root->transform()->SetLocalScale(Engine::Vector3(CanvasScale, CanvasScale, CanvasScale));

    const Color frame(1.0f, 0.98f, 0.94f, 1.0f);
    // A 64-unit square turned 45 degrees reaches about 45 units from its centre, down to y -165,
    // while the frame's bottom edge is at -110. The frame is added later and in the same colour,
    // so just the lower tip shows.
    auto tail = Picture(root, "Tail", Vector2(64.0f, 64.0f), frame, Vector2(0.0f, -120.0f));
    tail->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, 45.0f));
    Picture(root, "Frame", Vector2(260.0f, 260.0f), frame, Vector2(0.0f, 20.0f));
    // The 260-unit frame leaves a border of 14 units round this 232-unit back.
    auto back = Picture(root, "Back", Vector2(232.0f, 232.0f), Color(0.85f, 0.72f, 0.6f, 1.0f), Vector2(0.0f, 20.0f));
    auto icon = Picture(root, "Icon", Vector2(200.0f, 200.0f), Color::white, Vector2(0.0f, 20.0f));
    icon->SetPreserveAspect(true);

    auto bonus = Rect(root, "Bonus", Vector2(232.0f, 232.0f), Vector2(0.0f, 20.0f));
    // A drawn star: the font has no star glyph. The word is light, for the dark backs of the bonus themes.
    auto star = Picture(bonus->gameObject(), "Star", Vector2(140.0f, 140.0f), Color::white, Vector2(0.0f, 30.0f));
    star->SetSprite(ResultMenuTemplates::StarSprite(Color(1.0f, 0.82f, 0.25f, 1.0f)));
    star->SetPreserveAspect(true);
    Label(Rect(bonus->gameObject(), "Label", Vector2(220.0f, 60.0f), Vector2(0.0f, -70.0f)), "BONUS", 46,
          Color(1.0f, 0.97f, 0.9f, 1.0f));
    // Hidden until Initialize meets a bonus level, when it takes the icon's place.
    bonus->gameObject()->SetActive(false);

    auto order = root->AddComponent<OrderMessage>();
    order->orderBack = back;
    order->orderIcon = icon;
    order->bonusRoot = bonus->gameObject();
    return root;
}

void Register() { Engine::Resources::RegisterTemplate(Paths::Gui::OrderMessage, &Build); }

}  // namespace OrderMessageTemplate
