// Registering the in-level screen templates.
#include "ui/screens/InLevelScreenTemplates.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "ui/screens/SprinkleChoiceScreen.h"
#include "ui/screens/TextTutorial.h"

// Registers the builders of the sprinkle choice and the text tutorial under their screen paths,
// and provides the stretching helper that template builders call on roots and full-size children.
void InLevelScreenTemplates::Register() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::SprinkleChoice),
                                        &SprinkleChoiceScreen::BuildTemplate);
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::TextTutorial),
                                        &TextTutorial::BuildTemplate);
}

Engine::Ref<Engine::RectTransform> InLevelScreenTemplates::FillParent(const Engine::Ref<Engine::GameObject>& object) {
    auto rect = object->GetComponent<Engine::RectTransform>();
    // An existing rectangle is reused and overwritten; a bare object gets a new one.
    if (!rect) rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
    // With corner anchors, a zero size delta means the parent's exact size, and the zero position
    // below removes any earlier offset.
    rect->SetSizeDelta(Engine::Vector2::zero);
    rect->SetAnchoredPosition(Engine::Vector2::zero);
    return rect;
}
