// The topping choice's buttons, its finger hint and its hand-over.
#include "ui/screens/SprinkleChoiceScreen.h"

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/UITweens.h"
#include "game/flow/Services.h"
#include "game/progress/PlayerDataService.h"

// Offers a row of topping buttons and points a finger at the first if the player waits. Initialize
// stores the action, sets the finger's delay and creates the buttons, whose taps come back through
// Choose. The very first showing drops the default delay but keeps the required one. Update counts
// up to that delay and calls ShowFinger once; OnDisable destroys the buttons.
void SprinkleChoiceScreen::Initialize(std::function<void(SprinkleType)> choiceAction,
                                      std::vector<SprinkleType> offered) {
    itemChooseAction = std::move(choiceAction);
    variants = std::move(offered);
    float delay = defaultFingerShowDelay;
    if (auto player = Services::PlayerData(); player && !player->WasSprinkleChoiceTutorialShown()) {
        player->SetWasSprinkleChoiceTutorialShown(true);
        delay = 0.0f;
    }
    fingerShowDelay = delay + FingerShowRequiredDelay;
    if (fingerRoot) fingerRoot->SetActive(false);
    if (!sprinkleChoiceButtonTemplate || !buttonsRoot) return;
    Engine::Ref<SprinkleChoiceScreen> self(this);
    // Centres the row: three toppings have middle 1 and sit at -1, 0 and 1 times the spacing, two
    // at -0.5 and 0.5. With none the loop does not run and the value goes unused.
    const float middle = static_cast<float>(variants.size() - 1) / 2.0f;
    for (std::size_t n = 0; n < variants.size(); ++n) {
        auto button = Engine::Instantiate(sprinkleChoiceButtonTemplate, buttonsRoot->transform());
        button->gameObject()->SetActive(true);
        if (auto rect = button->GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition(Engine::Vector2((static_cast<float>(n) - middle) * buttonSpacing, 0.0f));
        }
        button->Initialize(variants[n], [self](SprinkleType type) {
            if (self) self->Choose(type);
        });
        button->Appear(static_cast<int>(n));
        sprinkleChoiceButtons.push_back(button);
    }
}

void SprinkleChoiceScreen::Choose(SprinkleType type) {
    // A copy: the action may close this screen.
    auto action = itemChooseAction;
    if (action) action(type);
}

void SprinkleChoiceScreen::Update() {
    // A negative delay marks the finger as already handled; ShowFinger sets it first, even when it
    // then has nothing to point at.
    if (currentFingerDelay < 0.0f) return;
    currentFingerDelay += Engine::Time::deltaTime();
    if (currentFingerDelay >= fingerShowDelay) ShowFinger();
}

void SprinkleChoiceScreen::ShowFinger() {
    currentFingerDelay = -1.0f;
    if (sprinkleChoiceButtons.empty() || !sprinkleChoiceButtons.front() || !fingerRoot) return;
    fingerRoot->SetActive(true);
    fingerRoot->transform()->SetPosition(sprinkleChoiceButtons.front()->transform()->position());
    if (!fingerAnimation) return;
    Engine::Color color = fingerAnimation->color();
    // Starts transparent so that the fade has something to bring in.
    color.a = 0.0f;
    fingerAnimation->SetColor(color);
    Engine::Ref<SprinkleChoiceScreen> self(this);
    Engine::UITweens::Fade(fingerAnimation, 1.0f, FingerFadeSeconds).OnComplete([self] {
        if (!self) return;
        // Once the finger is fully visible the buttons stop bouncing.
        for (const auto& button : self->sprinkleChoiceButtons) {
            if (button) button->TerminateAnimation();
        }
    });
}

void SprinkleChoiceScreen::OnDisable() {
    for (const auto& button : sprinkleChoiceButtons) {
        if (button) Engine::Object::Destroy(button->gameObject());
    }
    // Initialize appends to this list, so destroyed buttons must not stay in it.
    sprinkleChoiceButtons.clear();
}
