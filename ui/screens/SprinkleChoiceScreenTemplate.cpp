// Building the topping choice's template: a row of topping buttons low on the screen and the pointing finger.
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/SprinkleChoiceScreen.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Assembles the button from its outside in: a 260-unit tap area, a 250-unit back and a 230-unit
// icon, so a rim of the back stays visible around the icon. The back is created before the icon so
// that the icon is drawn over it.
Ref<SprinkleChoiceButton> ButtonTemplate(const Ref<GameObject>& parent) {
    auto rect = Rect(parent, "SprinkleChoiceButton", Vector2(260.0f, 260.0f));
    auto object = rect->gameObject();
    auto back = Rect(object, "Back", Vector2(250.0f, 250.0f))->gameObject()->AddComponent<Engine::UI::Image>();
    back->SetColor(Color(1.0f, 0.97f, 0.92f, 0.9f));
    back->SetRaycastTarget(false);
    auto icon = Rect(object, "Icon", Vector2(230.0f, 230.0f))->gameObject()->AddComponent<Engine::UI::RawImage>();
    icon->SetRaycastTarget(false);
    // Back and icon both let touches through, so this transparent image is the touch target, and
    // it sits on the same object as the Button that reacts.
    object->AddComponent<Engine::UI::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // takes the tap
    object->AddComponent<Engine::UI::Button>();
    auto button = object->AddComponent<SprinkleChoiceButton>();
    button->mainImage = icon;
    // Overshoots before settling: the value climbs from 0 to 1.1 at time 0.7, then eases back to 1
    // at time 1.
    button->appearCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.7f, 1.1f}, {1.0f, 1.0f}});
    // Up and back: the bounce rests at the button's own size.
    button->scaleCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    // The template stays a child of the live buttons row, so left active it would show as an extra
    // button.
    object->SetActive(false);
    return button;
}

}  // namespace

Ref<GameObject> SprinkleChoiceScreen::BuildTemplate() {
    auto root = GameObject::Create("Gui_Screens_sprinkle_choice");
    InLevelScreenTemplates::FillParent(root);

    // With the default spacing of 300, three 260-unit buttons span 2 * 300 + 260 = 860 and fit the
    // 1000-unit row; a fourth would make it 1160.
    auto buttons = Rect(root, "ButtonsRoot", Vector2(1000.0f, 300.0f), Vector2(0.0f, 330.0f), Vector2(0.5f, 0.0f));
    auto buttonTemplate = ButtonTemplate(buttons->gameObject());

    // The small root is the point to place, and the hand hangs below it: centred at -190 and 340
    // tall, its top edge lies 20 units under the root.
    auto finger = Rect(root, "FingerRoot", Vector2(10.0f, 10.0f));
    auto hand = Rect(finger->gameObject(), "Finger", Vector2(320.0f, 340.0f), Vector2(40.0f, -190.0f));
    auto glyph = Label(hand, "\u261D", 240, Color::white);
    glyph->gameObject()->AddComponent<Engine::UI::Outline>()->SetEffectColor(Color(0.25f, 0.15f, 0.1f, 1.0f));
    finger->gameObject()->SetActive(false);

    // The references are filled in after AddComponent returns, so code that runs while the
    // component is being added can't rely on them.
    auto screen = root->AddComponent<SprinkleChoiceScreen>();
    screen->sprinkleChoiceButtonTemplate = buttonTemplate;
    screen->buttonsRoot = buttons;
    screen->fingerRoot = finger->gameObject();
    screen->fingerAnimation = glyph;
    return root;
}
