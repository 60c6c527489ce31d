// The shared pieces of the result, menu and settings templates, and their registration.
#include "ui/screens/ResultMenuTemplates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Rect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "game/presentation/Vfx.h"
#include "game/presentation/VfxUiSize.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/DecorationUnlockScreen.h"
#include "ui/screens/GachaScreen.h"
#include "ui/screens/GalleryScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/RoundedCorners.h"
#include "ui/screens/SettingsScreen.h"

namespace ResultMenuTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// Inside the five-pointed star of outer radius 1 centred at the origin (point up).
bool InsideStar(float x, float y) {
    constexpr float Inner = 0.45f;
    // The arguments are swapped from the usual atan2(y, x), which puts zero on the upward axis and
    // so turns one point straight up.
    const float angle = std::atan2(x, y);  // 0 at the top, clockwise
    const float radius = std::hypot(x, y);
    const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    // atan2 can return a negative angle, and fmod keeps the sign of its first argument. Adding ten
    // whole sectors makes the sum positive without changing the remainder.
    float local = std::fmod(angle + sector * 10.0f, sector) / sector;  // 0..1 across one point
    // The fold also hides rounding at a point's axis: a remainder just above 0 and one just below
    // 1 both end up near 1.
    local = std::abs(local - 0.5f) * 2.0f;                             // 1 at a point, 0 between two
    // The allowed radius is 1 at a point, 0.45 in the notch between two, and about 0.63 halfway
    // (0.45 + 0.55 * 0.33). An exponent above 1 bends the edges inward, giving slimmer points than
    // a straight blend would.
    return radius <= Inner + (1.0f - Inner) * std::pow(local, 1.6f);
}

// The label's size: 0.42 of the button's height, smaller when the words would not fit its width.
int FittingFontSize(const std::string& text, Vector2 size) {
    // For a 420 by 150 button, "CLOSE" could be 121 by width, so the height limit of 63 wins;
    // twenty characters would get 30. The lower bound of 1 prevents a division by zero for an
    // empty label, which WaitingVideoButton passes. The count is in bytes, so multi-byte
    // characters shrink the label more.
    const float byWidth = 1.45f * size.x / static_cast<float>(std::max<size_t>(text.size(), 1));
    return static_cast<int>(std::min(size.y * 0.42f, byWidth));
}

void RegisterScreen(ScreenType type, std::function<Ref<GameObject>()> factory) {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(type), std::move(factory));
}

}  // namespace

Ref<GameObject> ScreenRoot(const std::string& name) {
    auto root = GameObject::Create(name);
    auto rect = root->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    // With the anchors on the parent's corners the size delta is a difference from the parent's
    // size, so zero means an exact fit at any resolution.
    rect->SetSizeDelta(Vector2::zero);
    return root;
}

Ref<GameObject> ScreenRoot(const std::string& name, Color back) {
    auto root = ScreenRoot(name);
    // Unlike in Panel, the raycast target is not switched off, which is what lets this back catch
    // taps.
    root->AddComponent<Engine::UI::Image>()->SetColor(back);
    return root;
}

Ref<Engine::UI::Image> Panel(const Ref<GameObject>& parent, std::string name, Vector2 size, Color color,
                             Vector2 position) {
    auto image = TemplateElements::Rect(parent, std::move(name), size, position)
                     ->gameObject()
                     ->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    // Panels are decoration by default and let taps through to what lies behind them. A caller
    // that needs taps switches this back on, as LabelledButton does.
    image->SetRaycastTarget(false);
    return image;
}

Ref<Engine::UI::Text> Caption(const Ref<GameObject>& parent, std::string name, const std::string& text, Vector2 size,
                              Vector2 position, int fontSize, Color color) {
    return TemplateElements::Label(TemplateElements::Rect(parent, std::move(name), size, position), text, fontSize,
                                   color);
}

Ref<Engine::UI::Button> LabelledButton(const Ref<GameObject>& parent, std::string name, const std::string& text,
                                       Vector2 size, Vector2 position, Color color) {
    auto back = Panel(parent, std::move(name), size, color, position);
    RoundCorners(back);
    // Panel has just switched this off, and the button gets no clicks without a graphic that takes
    // raycasts.
    back->SetRaycastTarget(true);
    // The label's box is 20 by 10 smaller than the button, to keep words off the rounded edge,
    // while the font size is worked out from the full size.
    Caption(back->gameObject(), "Label", text, size - Vector2(20.0f, 10.0f), Vector2::zero, FittingFontSize(text, size),
            Color::white);
    return back->gameObject()->AddComponent<Engine::UI::Button>();
}

Ref<Engine::UI::Image> Icon(const Ref<GameObject>& parent, std::string name, Ref<Engine::Sprite> sprite, float side,
                            Vector2 position) {
    auto image = Panel(parent, std::move(name), Vector2(side, side), Color::white, position);
    // The panel's white tint leaves the sprite's own colours unchanged.
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    return image;
}

Ref<ButtonNoThanks> NoThanksButton(const Ref<GameObject>& parent, Vector2 position) {
    auto object = TemplateElements::Rect(parent, "NoThanks", Vector2(420.0f, 110.0f), position)->gameObject();
    // An almost transparent image gives the button a graphic to be hit on, so the whole 420 by 110
    // area takes taps and not just the letters.
    object->AddComponent<Engine::UI::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.01f));
    Caption(object, "Label", "No, thanks", Vector2(420.0f, 100.0f), Vector2::zero, 52, Color(1.0f, 1.0f, 1.0f, 0.8f));
    auto noThanks = object->AddComponent<ButtonNoThanks>();
    // The canvas group sits on the root object, so its alpha covers the label and the back
    // together. Both references are filled after the component is added and are still empty while
    // AddComponent runs.
    noThanks->noThanksCanvasGroup = object->AddComponent<Engine::CanvasGroup>();
    noThanks->noThanksButton = object->AddComponent<Engine::UI::Button>();
    return noThanks;
}

Ref<Engine::TweenAnimation> Swing(const Ref<GameObject>& object, Engine::TweenAnimation::AnimationType type,
                                  Engine::Vector3 by, float duration) {
    auto animation = object->AddComponent<Engine::TweenAnimation>();
    animation->animationType = type;
    animation->endValueV3 = by;
    // The amount is added to the value the object has when the animation starts: a move by 10 from
    // 100 swings between 100 and 110. With endless yoyo loops and no auto-play, it needs a caller
    // to start it and runs until stopped.
    animation->isRelative = true;
    animation->duration = duration;
    animation->loops = -1;
    animation->loopType = Engine::LoopType::Yoyo;
    animation->easeType = Engine::Ease::InOutSine;
    animation->autoPlay = false;
    return animation;
}

VideoButtonParts WaitingVideoButton(const Ref<GameObject>& holder, const Ref<GameObject>& parent, Vector2 size,
                                    Vector2 position) {
    // The empty text leaves the label blank, so the caller can place its own content on the
    // button.
    auto button = LabelledButton(parent, "VideoButton", "", size, position, Color(0.3f, 0.72f, 0.36f, 1.0f));
    auto object = button->gameObject();
    // The mark sits near the top right corner, measured from the centre: on a 500 by 160 button it
    // lands at (220, 55).
    auto online = Panel(object, "Online", Vector2(26.0f, 26.0f), Color(0.7f, 1.0f, 0.7f, 1.0f),
                        Vector2(size.x / 2.0f - 30.0f, size.y / 2.0f - 25.0f));
    // This look is a sibling of the button, not its child, so it can be shown while the button's
    // object is inactive.
    auto downloading = Panel(parent, "Downloading", size, Color(0.45f, 0.45f, 0.45f, 1.0f), position);
    RoundCorners(downloading);
    auto countdown =
        Caption(downloading->gameObject(), "Counter", "9", Vector2(200.0f, 120.0f), Vector2::zero, 70, Color::white);
    downloading->gameObject()->SetActive(false);
    // The checker lives on holder and not on either of the two looks, so switching one of them off
    // does not disable the checker itself.
    auto checker = holder->AddComponent<AdsButtonInternetChecker>();
    checker->counter = countdown;
    checker->adsButton = button;
    checker->adsButtonContainer = object;
    checker->downloadingButtonContainer = downloading->gameObject();
    checker->availableInternetIcon = online->gameObject();
    return {button, checker};
}

Ref<Engine::Sprite> StarSprite(Color color) {
    constexpr int Size = 96;
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    // Green and blue are darkened more than red, which makes the rim warmer as well as darker: (1,
    // 0.8, 0.2) gives (0.75, 0.48, 0.08). The rim is opaque whatever the alpha of the colour
    // passed in.
    const Color rim(color.r * 0.75f, color.g * 0.6f, color.b * 0.4f, 1.0f);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Half a pixel is added to sample pixel centres, which keeps the star symmetric:
            // columns 0 and 95 map to about -0.99 and 0.99.
            const float u = (x + 0.5f - Size / 2.0f) / (Size / 2.0f);
            const float v = (y + 0.5f - Size / 2.0f) / (Size / 2.0f);
            Color pixel(0.0f, 0.0f, 0.0f, 0.0f);
            // Dividing the coordinates shrinks the shape, so the star ends at 0.98 of the
            // half-size and its fill at 0.82, with the rim between. Straight up at 0.9, the outer
            // test sees 0.92 and passes while the inner sees 1.10 and fails, so the pixel is rim.
            if (InsideStar(u / 0.98f, v / 0.98f)) pixel = InsideStar(u / 0.82f, v / 0.82f) ? color : rim;
            texture->SetPixel(x, y, pixel);
        }
    }
    // SetPixel changes the texture's pixel data; Apply is what sends the finished picture on for
    // drawing.
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

Ref<Engine::Sprite> CoinSprite() {
    constexpr int Size = 96;
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The distance is a fraction of the 48-pixel radius, so the rim beyond 0.8 is nearly
            // 10 pixels wide. Corner pixels come out at about 1.4 and stay transparent.
            const float d = std::hypot(x + 0.5f - Size / 2.0f, y + 0.5f - Size / 2.0f) / (Size / 2.0f);
            const Color gold = d > 0.8f ? Color(0.8f, 0.55f, 0.1f, 1.0f) : Color(1.0f, 0.82f, 0.25f, 1.0f);
            texture->SetPixel(x, y, d > 1.0f ? Color(0.0f, 0.0f, 0.0f, 0.0f) : gold);
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

Ref<Engine::Sprite> GlowSprite() {
    constexpr int Size = 128;
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float d = std::hypot(x + 0.5f - Size / 2.0f, y + 0.5f - Size / 2.0f) / (Size / 2.0f);
            // The squared falloff gives 0.25 halfway out and fades softly into the edge. The cut
            // at 1 is needed because the square grows again beyond it: a corner at 1.4 would get
            // an alpha of about 0.16 and show up as a square.
            const float alpha = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

Ref<GameObject> BuildFlyingStar() {
    auto star = GameObject::Create("Gui_Result_flying_star");
    star->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(96.0f, 96.0f));
    auto image = star->AddComponent<Engine::UI::Image>();
    image->SetSprite(StarSprite(Color(1.0f, 0.8f, 0.2f, 1.0f)));
    // An icon in flight must not swallow taps meant for the buttons it passes over.
    image->SetRaycastTarget(false);
    return star;
}

// The stars gained by a drawing burst out of the arriving star item in gold.
Ref<GameObject> BuildStarsConfetti() {
    auto root = GameObject::Create("VFX_Confetti_Stars");
    root->AddComponent<Vfx>();
    root->SetLayer(Engine::LayerMask::NameToLayer("UI"));
    root->AddComponent<VfxUiSize>();
    // The tiny depth flattens what hangs under the root towards the interface plane, while a value
    // above zero keeps the transform invertible.
    root->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 0.001f));
    auto object = GameObject::Create("Sparks");
    // The child is given the root's layer explicitly, so that both objects are drawn with the
    // interface.
    object->SetLayer(root->layer());
    object->transform()->SetParent(root->transform(), false);
    auto system = object->AddComponent<Engine::ParticleSystem>();
    object->AddComponent<Engine::ParticleSystemRenderer>();
    // This must stay a reference: a copy would take the settings below and leave the system
    // unchanged.
    auto& main = system->main();
    main.loop = false;
    main.duration = 0.05f;
    main.startLifetime = Engine::MinMaxCurve(0.4f, 0.8f);
    main.startSpeed = Engine::MinMaxCurve(250.0f, 520.0f);
    main.startSize = Engine::MinMaxCurve(12.0f, 22.0f);
    main.startColor = Color(1.0f, 0.85f, 0.3f, 1.0f);
    main.gravityModifier = 40.0f;
    // Local space makes sparks already in the air follow the object if it moves.
    main.simulationSpace = Engine::ParticleSystemSimulationSpace::Local;
    // Dividing by the duration fixes the total, not the rate: 480 a second for 0.05 s is about 24
    // sparks, and that holds if the duration changes. The duration therefore has to be set before
    // this line.
    system->emission().rateOverTime = 24.0f / main.duration;
    system->shape().shapeType = Engine::ParticleSystemShapeType::Sphere;
    system->shape().radius = 20.0f;
    // A fixed seed makes the burst scatter the same way whenever it plays.
    system->SetRandomSeed(41u);
    return root;
}

Ref<GameObject> StandInScreen(const std::string& name, const std::string& title, const std::function<void()>& onClose) {
    auto root = ScreenRoot(name);
    auto back = root->AddComponent<Engine::UI::Image>();
    back->SetColor(Color(0.16f, 0.11f, 0.09f, 0.92f));
    Caption(root, "Title", title, Vector2(900.0f, 160.0f), Vector2(0.0f, 500.0f), 96, Color(1.0f, 0.86f, 0.45f, 1.0f));
    auto close = LabelledButton(root, "CloseButton", "CLOSE", Vector2(420.0f, 150.0f), Vector2(0.0f, -600.0f),
                                Color(0.36f, 0.7f, 0.38f, 1.0f));
    // The button does nothing to the screen by itself; hiding or destroying it is left to onClose.
    close->onClick().AddListener(onClose);
    return root;
}

void Register() {
    // These two screens do their own registration, while the ones below are bound to their paths
    // by RegisterScreen. A new screen needs its line here to be found by its path.
    ResultScreen::RegisterTemplate();
    MenuScreen::RegisterTemplate();
    RegisterScreen(ScreenType::Settings, &SettingsScreen::BuildTemplate);
    RegisterScreen(ScreenType::DecorationUnlock, &DecorationUnlockScreen::BuildTemplate);
    RegisterScreen(ScreenType::Gacha, &GachaScreen::BuildTemplate);
    RegisterScreen(ScreenType::ChestsRoom, &ChestsScreen::BuildTemplate);
    RegisterScreen(ScreenType::Collections, &CollectionsScreen::BuildTemplate);
    RegisterScreen(ScreenType::Gallery, &GalleryScreen::BuildTemplate);
}

}  // namespace ResultMenuTemplates
