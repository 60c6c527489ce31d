// The message screen's template: a shade over the screen and a cream panel with its text.
#include "ui/screens/MessageScreenTemplate.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ResultMenuTemplates.h"

namespace MessageScreenTemplate {

namespace {

Engine::Ref<Engine::GameObject> BuildMessageScreen() {
    using Engine::Color;
    using Engine::Vector2;
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_message");
    auto shade = root->AddComponent<Engine::UI::Image>();
    shade->SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));  // takes the pointer, so nothing behind is touched
    auto panel = ResultMenuTemplates::Panel(root, "Panel", Vector2(760.0f, 420.0f), Color(0.98f, 0.93f, 0.84f, 1.0f));
    ResultMenuTemplates::Caption(panel->gameObject(), "MessageText", "", Vector2(680.0f, 340.0f), Vector2::zero, 48,
                                 Color(0.3f, 0.18f, 0.1f, 1.0f));
    root->AddComponent<BaseScreen>();
    root->SetActive(true);
    return root;
}

}  // namespace

void Register() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Message), &BuildMessageScreen);
}

}  // namespace MessageScreenTemplate
