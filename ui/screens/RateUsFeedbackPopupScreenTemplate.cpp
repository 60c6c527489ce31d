// Building the rate-us popup's template: the window with five bouncing stars and the rate button, the feedback
// form the switch animation brings in, the close button and the way on.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Builds the rating popup as an object tree and registers the builder under the screen's path.
// BuildTemplate lays out a shade, two position markers and a window container, then BuildRatePanel
// and BuildFeedbackPanel fill the container with two panels in the same place and store the parts
// the screen component works with. The second panel starts hidden; the controller from
// SwitchController, placed on the root, swaps the two when the screen fires its trigger. The star
// picture is computed in StarTexture and shared by the stars.
const Color WindowColor(1.0f, 0.97f, 0.92f, 1.0f);
const Color FrameColor(0.55f, 0.36f, 0.24f, 1.0f);
const Color TitleColor(0.4f, 0.24f, 0.14f, 1.0f);
const Color TextColor(0.3f, 0.22f, 0.17f, 1.0f);
const Color ButtonColor(0.36f, 0.7f, 0.38f, 1.0f);
const Color GreyColor(0.72f, 0.7f, 0.68f, 1.0f);
const Color StarColor(1.0f, 0.76f, 0.15f, 1.0f);
const Color EmptyStarColor(0.8f, 0.72f, 0.6f, 1.0f);
const Vector2 WindowSize(920.0f, 900.0f);
constexpr float StarSpacing = 160.0f;
constexpr int StarCount = 5;
// Kept below the screen's FieldActivationDelay, 0.5 s; a longer switch would let the field take
// focus while the form is still growing.
constexpr float SwitchSeconds = 0.4f;  // the form is in place before the field is focused
// These paths start below the root, where the Animator sits, and have to match the object names
// given in BuildTemplate and the two panel builders; a renamed object would no longer be animated.
constexpr const char* RatePanelPath = "Container/RatePanel";
constexpr const char* FeedbackPanelPath = "Container/FeedbackPanel";

Ref<Engine::UI::Image> Panel(const Ref<GameObject>& parent, std::string name, Vector2 size, Color color,
                             Vector2 position = Vector2::zero) {
    auto image = Rect(parent, std::move(name), size, position)->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

// The button goes on the same object as its coloured back. The label is inset by 10 units at each
// side and 5 at top and bottom: a 440 by 130 button gets a 420 by 120 label.
Ref<Engine::UI::Button> TextButton(const Ref<GameObject>& parent, std::string name, const std::string& text,
                                   Vector2 size, Vector2 position, Color color, int fontSize = 56) {
    auto back = Panel(parent, std::move(name), size, color, position);
    Label(Rect(back->gameObject(), "Label", size - Vector2(20.0f, 10.0f)), text, fontSize, Color::white);
    return back->gameObject()->AddComponent<Engine::UI::Button>();
}

// A usable button and, in the same place, its greyed look.
RateUsFeedbackPopupScreen::StateButton StateButton(const Ref<GameObject>& parent, const std::string& name,
                                                   const std::string& text, Vector2 position) {
    const Vector2 size(440.0f, 130.0f);
    RateUsFeedbackPopupScreen::StateButton button;
    button.activeButton = TextButton(parent, name, text, size, position, ButtonColor);
    // A bare image with no button component. It is left active beside the usable look, and the
    // screen's SetUsable calls in Start choose which of the two shows.
    auto grey = Panel(parent, name + "Inactive", size, GreyColor, position);
    Label(Rect(grey->gameObject(), "Label", size - Vector2(20.0f, 10.0f)), text, 56, Color(1.0f, 1.0f, 1.0f, 0.7f));
    button.inactiveButton = grey->gameObject();
    return button;
}

Ref<Engine::AnimatorController> OneStateController(std::string name, Ref<Engine::AnimationClip> clip) {
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->AddState(std::move(name), std::move(clip));
    return controller;
}

// A white five-pointed star on clear, tinted by the image that shows it; four samples a pixel smooth its edges.
Ref<Engine::Texture2D> StarTexture() {
    constexpr int Size = 128;
    constexpr float Pi = 3.14159265f;
    std::array<Vector2, 10> corners;
    // Corners alternate between the outer radius 0.48 and the inner 0.19, 36 degrees apart,
    // beginning at 90 degrees: corner 0 is at (0.5, 0.98), corner 5 at (0.5, 0.31). An outer
    // radius below 0.5 keeps a clear margin of at least 2.5 pixels round the star.
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.48f : 0.19f;
        const float angle = Pi / 2.0f + static_cast<float>(i) * Pi / 5.0f;
        corners[static_cast<std::size_t>(i)] =
            Vector2(0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle));
    }
    // Even-odd test: it follows a ray to the right of the point and flips at each edge crossed, so
    // an odd count means inside. j trails i by one and starts at the last corner, which closes the
    // outline.
    const auto inside = [&](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2 a = corners[i], b = corners[j];
            // The first test passes only edges with one end above y and the other not, so a level
            // edge is skipped and the division by b.y - a.y never meets 0. A corner exactly at y
            // counts as not above, so a ray through it does not count one crossing twice.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    std::vector<Color> pixels(static_cast<std::size_t>(Size * Size));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            int covered = 0;
            for (int sample = 0; sample < 4; ++sample) {
                // The four samples sit at 0.25 and 0.75 of the pixel along each axis: samples 0 to
                // 3 take the columns 0, 1, 0, 1 and, below, the rows 0, 0, 1, 1.
                const float u = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(sample % 2)) / Size;
                const float v = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(sample / 2)) / Size;
                if (inside(u, v)) ++covered;
            }
            pixels[static_cast<std::size_t>(y * Size + x)] =
                Color(1.0f, 1.0f, 1.0f, static_cast<float>(covered) / 4.0f);
        }
    }
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

Ref<Engine::UI::RawImage> StarImage(const Ref<GameObject>& parent, std::string name, const Ref<Engine::Texture2D>& star,
                                    Color color) {
    auto image =
        Rect(parent, std::move(name), Vector2(140.0f, 140.0f))->gameObject()->AddComponent<Engine::UI::RawImage>();
    image->SetTexture(star);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

RateUsFeedbackPopupScreen::StarButton Star(const Ref<GameObject>& parent, int index,
                                           const Ref<Engine::Texture2D>& star) {
    // With five stars the middle index is 2, so index 0 lands at (0 - 2) * 160 = -320 and index 4
    // at 320. The tap areas are 150 wide, which leaves 10 units between neighbours.
    const float x = (static_cast<float>(index) - (StarCount - 1) / 2.0f) * StarSpacing;
    auto rect = Rect(parent, "Star" + std::to_string(index + 1), Vector2(150.0f, 150.0f), Vector2(x, 0.0f));
    auto object = rect->gameObject();
    object->AddComponent<Engine::UI::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // takes the tap
    StarImage(object, "Empty", star, EmptyStarColor);
    auto fill = StarImage(object, "Fill", star, StarColor)->gameObject();
    fill->SetActive(false);

    auto bounce = Engine::Object::Create<Engine::AnimationClip>();
    bounce->SetName("StarBounce");
    // Each star a little later than the one before, so the row ripples.
    const float start = 0.12f * static_cast<float>(index);
    // The last star, index 4, starts at 0.48 s, peaks at 0.68 s and rests from 0.88 s. The final
    // key at 1.6 s gives the five clips the same length, so the ripple keeps its order from loop
    // to loop; start + 0.4 has to stay below it.
    const AnimationCurve scale(
        {{0.0f, 1.0f}, {start, 1.0f}, {start + 0.2f, 1.15f}, {start + 0.4f, 1.0f}, {1.6f, 1.0f}});
    bounce->SetCurve("", AnimatedProperty::LocalScaleX, scale);
    bounce->SetCurve("", AnimatedProperty::LocalScaleY, scale);
    bounce->SetWrapMode(Engine::WrapMode::Loop);
    auto animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(OneStateController("Bounce", bounce));
    return {object->AddComponent<Engine::UI::Button>(), animator, fill};
}

// Switches an object on from half the curve's height up.
void ActiveCurve(Engine::AnimationClip& clip, std::string path, AnimationCurve curve) {
    // The curve gives a number, so 0.5 and above counts as on; the callers' curves jump between 0
    // and 1 within 0.001 s to keep the changeover sharp.
    clip.SetCurve(
        std::move(path), "IsActive", [](GameObject& object, float value) { object.SetActive(value >= 0.5f); },
        std::move(curve));
}

// The stars shrink away, then the form grows in their place.
Ref<Engine::AnimatorController> SwitchController() {
    const float half = SwitchSeconds / 2.0f;
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName("RateUsFeedbackSwitch");
    const AnimationCurve out = AnimationCurve::EaseInOut(0.0f, 1.0f, half, 0.0f);
    clip->SetCurve(RatePanelPath, AnimatedProperty::LocalScaleX, out);
    clip->SetCurve(RatePanelPath, AnimatedProperty::LocalScaleY, out);
    // Four keys hold 1 until 0.199 s and 0 from 0.2 s; with just the two end keys the value would
    // drift down over the whole clip.
    ActiveCurve(*clip, RatePanelPath,
                AnimationCurve({{0.0f, 1.0f}, {half - 0.001f, 1.0f}, {half, 0.0f}, {SwitchSeconds, 0.0f}}));
    // The mirror image of the curve above, so one panel goes as the other comes. The form is built
    // inactive, and this is what shows it.
    ActiveCurve(*clip, FeedbackPanelPath,
                AnimationCurve({{0.0f, 0.0f}, {half - 0.001f, 0.0f}, {half, 1.0f}, {SwitchSeconds, 1.0f}}));
    // Stays at 0 until the form is switched on at 0.2 s, so it does not flash up at full size; it
    // then overshoots to 1.08 at 0.34 s and settles at 1.
    const AnimationCurve in({{0.0f, 0.0f}, {half, 0.0f}, {SwitchSeconds * 0.85f, 1.08f}, {SwitchSeconds, 1.0f}});
    clip->SetCurve(FeedbackPanelPath, AnimatedProperty::LocalScaleX, in);
    clip->SetCurve(FeedbackPanelPath, AnimatedProperty::LocalScaleY, in);

    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    // Named by the constant that the screen hashes for SetTrigger, so both sides agree on the
    // trigger.
    controller->AddParameter(RateUsFeedbackPopupScreen::FeedbackSwitchTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Rate");
    controller->AddState("Feedback", clip);
    // There is no transition back, so the form stays once it has come.
    controller->AddTransition("Rate", "Feedback")
        .AddCondition(Engine::AnimatorConditionMode::If, RateUsFeedbackPopupScreen::FeedbackSwitchTrigger);
    return controller;
}

void BuildRatePanel(const Ref<GameObject>& container, RateUsFeedbackPopupScreen& screen) {
    auto panel = Rect(container, "RatePanel", WindowSize)->gameObject();
    Label(Rect(panel, "Title", Vector2(820.0f, 120.0f), Vector2(0.0f, 300.0f)), "Enjoying Brewdock?", 70, TitleColor);
    Label(Rect(panel, "Message", Vector2(800.0f, 160.0f), Vector2(0.0f, 170.0f)), "Tap a star to rate your cafe", 46,
          TextColor);
    auto stars = Rect(panel, "Stars", Vector2(820.0f, 170.0f), Vector2(0.0f, 0.0f))->gameObject();
    // One texture for every opening of the popup; made again only once the engine has let it go.
    static Ref<Engine::Texture2D> star;
    if (!star) star = StarTexture();
    // The order counts: the position in starButtons becomes the index of the tap, and index + 1
    // the rating.
    for (int i = 0; i < StarCount; ++i) screen.starButtons.push_back(Star(stars, i, star));
    screen.rateStateButton = StateButton(panel, "RateButton", "Rate", Vector2(0.0f, -250.0f));
}

void BuildFeedbackPanel(const Ref<GameObject>& container, RateUsFeedbackPopupScreen& screen) {
    auto panel = Rect(container, "FeedbackPanel", WindowSize)->gameObject();
    Label(Rect(panel, "Title", Vector2(820.0f, 120.0f), Vector2(0.0f, 300.0f)), "Help us improve", 70, TitleColor);
    Label(Rect(panel, "Message", Vector2(800.0f, 120.0f), Vector2(0.0f, 190.0f)), "What should we brew better?", 46,
          TextColor);

    auto fieldBack = Panel(panel, "InputField", Vector2(800.0f, 150.0f), Color::white, Vector2(0.0f, 30.0f));
    auto field = fieldBack->gameObject()->AddComponent<Engine::UI::InputField>();
    field->SetTargetGraphic(fieldBack);
    auto text = Label(Rect(fieldBack->gameObject(), "Text", Vector2(760.0f, 120.0f)), "", 46, TextColor);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    auto hint = Label(Rect(fieldBack->gameObject(), "Placeholder", Vector2(760.0f, 120.0f)), "Your feedback", 46,
                      Color(0.3f, 0.22f, 0.17f, 0.45f));
    hint->SetAlignment(Engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    // The text box is 760 wide, so its left edge is at -380; a 6-wide bar centred at -382 spans
    // -385 to -379, right where left-aligned text begins.
    auto caret = Panel(fieldBack->gameObject(), "Caret", Vector2(6.0f, 80.0f), TextColor, Vector2(-382.0f, 0.0f));
    caret->SetRaycastTarget(false);

    screen.inputField = field;
    screen.caret = caret->gameObject();
    screen.sendFeedbackStateButton = StateButton(panel, "SendButton", "Send", Vector2(0.0f, -160.0f));
    screen.openInStoreButton = TextButton(panel, "OpenInStoreButton", "Rate in the store instead",
                                          Vector2(640.0f, 90.0f), Vector2(0.0f, -320.0f), FrameColor, 40);
    panel->SetActive(false);
}

}  // namespace

Ref<GameObject> RateUsFeedbackPopupScreen::BuildTemplate() {
    auto root = GameObject::Create("Gui_Screens_rate_us_feedback");
    InLevelScreenTemplates::FillParent(root);
    // Zero size with anchors at 0 and 1 stretches the shade over the whole parent.
    auto shade = Rect(root, "Shade", Vector2::zero);
    shade->SetAnchorMin(Vector2(0.0f, 0.0f));
    shade->SetAnchorMax(Vector2(1.0f, 1.0f));
    shade->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));

    auto screen = root->AddComponent<RateUsFeedbackPopupScreen>();
    // The markers hang on the root, not on the container, so they stay put while the container
    // moves between them, 420 units apart.
    auto center = Rect(root, "CenterPosition", Vector2::zero);
    auto up = Rect(root, "UpPosition", Vector2::zero, Vector2(0.0f, 420.0f));
    auto container = Rect(root, "Container", WindowSize);
    Panel(container->gameObject(), "Frame", WindowSize, FrameColor)->SetRaycastTarget(false);
    Panel(container->gameObject(), "Back", WindowSize - Vector2(24.0f, 24.0f), WindowColor)->SetRaycastTarget(false);
    BuildRatePanel(container->gameObject(), *screen);
    BuildFeedbackPanel(container->gameObject(), *screen);

    // On the container's corner, so it rises with the form when the field lifts it over the keyboard.
    screen->closePopupButton = TextButton(container->gameObject(), "CloseButton", "X", Vector2(120.0f, 120.0f),
                                          Vector2(400.0f, WindowSize.y / 2.0f + 20.0f), FrameColor, 64);
    // Outside the container, because SetRateState hides the container while this button shows. Its
    // centre at -600 lies below the window's bottom edge at -450.
    screen->nextStateButton =
        TextButton(root, "NextButton", "Continue", Vector2(440.0f, 130.0f), Vector2(0.0f, -600.0f), ButtonColor);
    screen->nextStateButton->gameObject()->SetActive(false);
    screen->containerRoot = container->transform();
    screen->centerContainerRoot = center->transform();
    screen->upContainerRoot = up->transform();
    root->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(SwitchController());
    return root;
}

void RateUsFeedbackPopupScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::RateUs),
                                        &RateUsFeedbackPopupScreen::BuildTemplate);
}
