// The topping choice's hand-over.
#include "ui/screens/SprinkleChoiceScreen.h"

#include "engine/objects/GameObject.h"

void SprinkleChoiceScreen::Initialize(std::function<void(SprinkleType)> choiceAction,
                                      std::vector<SprinkleType> offered) {
    itemChooseAction = std::move(choiceAction);
    variants = std::move(offered);
}

void SprinkleChoiceScreen::Choose(SprinkleType type) {
    // A copy: the action may close this screen.
    auto action = itemChooseAction;
    if (action) action(type);
}

Engine::Ref<Engine::GameObject> SprinkleChoiceScreen::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_sprinkle_choice");
    root->AddComponent<SprinkleChoiceScreen>();
    return root;
}
