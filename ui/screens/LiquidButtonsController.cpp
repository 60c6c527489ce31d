// Building the liquid-button row and moving its blinking hint.
#include "ui/screens/LiquidButtonsController.h"

#include "engine/objects/Object.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "gameplay/RequiredTemplate.h"
#include "ui/kit/DynamicElement.h"

// Builds the row from one template and lets the fill mask's static events move the hint along it.
// The buttons list keeps the order of liquids, and that order decides which button is suggested
// next. New buttons are appended to the list, so a rebuild needs ClearButtons first. The events
// are heard only between OnEnable and OnDisable.
void LiquidButtonsController::InitializeButtons(const std::vector<LiquidType>& liquids,
                                                std::function<void(LiquidType)> onClick) {
    if (!buttonTemplate) buttonTemplate = RequiredTemplate::Load(Paths::Common::LiquidButton);
    auto liquidData = Data::Liquid();
    // The handler is stored in the buttons and may be called after the row has gone, so it holds a
    // Ref and tests it before use.
    Engine::Ref<LiquidButtonsController> self(this);
    auto handler = [self, onClick](LiquidType liquid) {
        if (self) self->DisableBlinkAllButtons();
        if (onClick) onClick(liquid);
    };
    for (size_t i = 0; i < liquids.size(); ++i) {
        auto object = Engine::Instantiate(buttonTemplate, transform());
        object->transform()->SetAsLastSibling();
        object->transform()->SetLocalPosition(Engine::Vector3::zero);
        object->transform()->SetLocalRotation(Engine::Quaternion::identity);
        object->transform()->SetLocalScale(Engine::Vector3::one);
        auto button = object->GetComponent<LiquidButton>();
        if (!button) continue;
        auto info = liquidData ? liquidData->GetLiquidInfoByType(liquids[i]) : nullptr;
        // A liquid without data still gets a working button, coloured white.
        button->Initialize(liquids[i], info ? info->UiButtonColor() : Engine::Color::white, handler);
        if (auto appear = object->GetComponent<DynamicElement>()) {
            // Added to the delay each setting already has: the third button (i = 2) starts 0.2 s
            // later than the template says. It must happen before the animation starts.
            for (auto& setting : appear->animationsSettings) setting->delay += static_cast<float>(i) * AppearStep;
            appear->StartAnimationFromStartValue();
        }
        buttons.push_back(button);
    }
}

void LiquidButtonsController::ClearButtons() {
    for (auto& button : buttons) {
        // A button may have been destroyed elsewhere, which leaves an empty reference in the list.
        if (button) Engine::Object::Destroy(button->gameObject());
    }
    buttons.clear();
}

void LiquidButtonsController::RefreshButtonsSelectedState(LiquidType liquid) {
    for (auto& button : buttons) {
        if (button) button->RefreshSelectedState(liquid);
    }
}

void LiquidButtonsController::DisableBlinkAllButtons() {
    for (auto& button : buttons) {
        if (button) button->SetBlink(false);
    }
}

void LiquidButtonsController::OnEnable() {
    almostFilledSubscription = CoffeeSurfaceFillMaskHandler::OnAlmostFilled.SubscribeScoped(
        [this](LiquidType liquid) { HandleAlmostFilled(liquid); });
    resetSubscription = CoffeeSurfaceFillMaskHandler::OnReset.SubscribeScoped([this] { HandleReset(); });
}

void LiquidButtonsController::OnDisable() {
    almostFilledSubscription.Reset();
    resetSubscription.Reset();
}

// Bars the filled liquid's button from the hint, then lights the first button still allowed. In a
// row A, B, C, filling B lights A, and filling A after that lights C. Once all are barred, nothing
// blinks.
void LiquidButtonsController::HandleAlmostFilled(LiquidType liquid) {
    for (auto& button : buttons) {
        if (button && button->Type() == liquid) {
            // Nearly done: no longer the one to suggest.
            button->SetCanBlinked(false);
            button->SetBlink(false);
            break;
        }
    }
    for (auto& button : buttons) {
        if (button && button->CanBlinked()) {
            button->SetBlink(true);
            break;
        }
    }
}

// Makes every button eligible again but starts no blink; the next hint comes with the next
// almost-filled event.
void LiquidButtonsController::HandleReset() {
    for (auto& button : buttons) {
        if (!button) continue;
        button->SetBlink(false);
        button->SetCanBlinked(true);
    }
}
