// The hint's text for the stage, its hiding under the finger, and its template.
#include "ui/screens/TextTutorial.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Shadow.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/presentation/TemplateElements.h"
#include "gameplay/PitchersData.h"
#include "ui/screens/InLevelScreenTemplates.h"

// Chooses the text and sets the two flags that steer Update. With no manager, or in any other
// state, the template's text stays and both flags remain false, so Update leaves the label alone.
void TextTutorial::Awake() {
    auto manager = GameManager::InstanceIfExist();
    const GameStateType state = manager ? manager->CurrentGameStateType() : GameStateType::None;
    if (state == GameStateType::CoffeeTwist) {
        shouldDisableSelf = true;
        auto pitchers = Data::Pitchers();
        // Missing pitcher data counts as tap control: the tap text, hidden for good by the first
        // touch.
        const StickControlType control = pitchers ? pitchers->StickControl() : StickControlType::Tap;
        const bool swipe = control == StickControlType::Gesture;
        if (label) label->SetText(std::string(swipe ? TwistingText : TapTwistingText));
        // Gesture gives the swipe text and a returning hint, TapByOne the tap text and a returning
        // hint, Tap the tap text with no return.
        shouldShowMoreThanOneTime = swipe || control == StickControlType::TapByOne;
    } else if (state == GameStateType::CoffeeDecor) {
        if (label) label->SetText(std::string(CoffeeDecorationText));
    }
}

// A held touch resets the counter every frame, so the delay runs from the lift: with 5 s, a touch
// held for 3 s brings the hint back 5 s after it ends, not 2 s.
void TextTutorial::Update() {
    if (Engine::Input::GetMouseButton(0) && shouldDisableSelf) {
        ShowLabel(false);
        counter = 0.0f;
    } else if (shouldShowMoreThanOneTime) {
        counter += Engine::Time::deltaTime();
        if (counter >= showDelayTime) ShowLabel(true);
    }
}

// Switches the label's object, not the screen's own, because Update must keep running to bring the
// hint back.
void TextTutorial::ShowLabel(bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

Engine::Ref<Engine::GameObject> TextTutorial::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_text_tutorial");
    InLevelScreenTemplates::FillParent(root);
    auto text =
        TemplateElements::Label(TemplateElements::Rect(root, "Label", Engine::Vector2(1000.0f, 120.0f),
                                                       Engine::Vector2(0.0f, 420.0f), Engine::Vector2(0.5f, 0.0f)),
                                std::string(CoffeeDecorationText), 76, Engine::Color::white);
    text->gameObject()->AddComponent<Engine::UI::Outline>()->SetEffectColor(Engine::Color(0.3f, 0.18f, 0.1f, 0.8f));
    // The label is assigned after the component is added, so an Awake run during the adding would
    // find it empty; the label checks above cover that case.
    root->AddComponent<TextTutorial>()->label = text;
    return root;
}
