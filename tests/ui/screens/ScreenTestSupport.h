// Screens for the screen-stack tests: templates registered under the screen paths whose component records what
// the stack calls on it.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "ui/screens/BaseScreen.h"

namespace ScreenTests {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingScreen : public BaseScreen {
public:
    explicit RecordingScreen(std::string label) : label(std::move(label)) {}
    void Show(ScreenType screenType) override {
        Journal().push_back(label + ".Show");
        BaseScreen::Show(screenType);
    }
    void OnActiveScreen() override { Journal().push_back(label + ".Active"); }

protected:
    void Awake() override { Journal().push_back(label + ".Awake type " + Core::EnumName(Type())); }
    void OnDisable() override { Journal().push_back(label + ".Disable"); }

private:
    std::string label;
};

class OtherScreen : public BaseScreen {};

// Registers the template of a screen kind: an object named after the kind carrying a RecordingScreen.
inline void RegisterScreen(ScreenType type) {
    const std::string label = Core::EnumName(type);
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(type), [label] {
        auto object = Engine::GameObject::Create(label);
        object->AddComponent<RecordingScreen>(label);
        object->transform()->SetLocalPosition(Engine::Vector3(3, 3, 3));
        return object;
    });
}

}  // namespace ScreenTests
