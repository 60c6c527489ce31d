// Registering the in-level screen templates.
#include "ui/screens/InLevelScreenTemplates.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "ui/screens/SprinkleChoiceScreen.h"
#include "ui/screens/TextTutorial.h"

void InLevelScreenTemplates::Register() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::SprinkleChoice),
                                        &SprinkleChoiceScreen::BuildTemplate);
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::TextTutorial),
                                        &TextTutorial::BuildTemplate);
}
