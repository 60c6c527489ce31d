// The hint screen's template.
#include "ui/screens/TextTutorial.h"

#include "engine/objects/GameObject.h"

Engine::Ref<Engine::GameObject> TextTutorial::BuildTemplate() {
    auto root = Engine::GameObject::Create("Gui_Screens_text_tutorial");
    root->AddComponent<TextTutorial>();
    return root;
}
