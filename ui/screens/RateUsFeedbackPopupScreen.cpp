// The rate-us popup's template.
#include "ui/screens/RateUsFeedbackPopupScreen.h"

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"

void RateUsFeedbackPopupScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::RateUs), [] {
        auto root = Engine::GameObject::Create("Gui_Screens_rate_us_feedback");
        root->AddComponent<RateUsFeedbackPopupScreen>();
        return root;
    });
}
