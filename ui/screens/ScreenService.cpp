// The screen stack's operations.
#include "ui/screens/ScreenService.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"

// Keeps the open screens in a list whose last entry is the top and looks them up by the kind each
// one reports. ShowScreen builds and pushes a screen only when none of that kind is open.
// HideScreen and CloseAll take the entry out before closing it, so a call back into the service
// during Close no longer finds that screen.
Engine::Ref<BaseScreen> ScreenService::FindFirst(ScreenType type) const {
    for (const auto& screen : activeScreens) {
        if (screen && screen->Type() == type) return screen;
    }
    return {};
}

Engine::Ref<BaseScreen> ScreenService::ShowScreen(ScreenType type) {
    if (auto open = FindFirst(type)) return open;
    const std::string& path = Paths::Gui::GetScreenPathByType(type);
    auto instance = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(path), GameRoots::GuiRoot());
    auto screen = instance->GetComponent<BaseScreen>();
    if (!screen) {
        // The instance already hangs under the interface root, so it is destroyed before the throw
        // or it would stay there without an entry in the list.
        Engine::Object::DestroyImmediate(instance);
        throw Core::InvalidOperationException("The screen template \"" + path + "\" has no screen component.");
    }
    screen->Show(type);
    auto placement = screen->transform();
    placement->SetLocalPosition(Engine::Vector3::zero);
    placement->SetLocalRotation(Engine::Quaternion::identity);
    placement->SetLocalScale(Engine::Vector3::one);
    // Pushed before it is told it is active, so the screen already finds itself on top of the list
    // in OnActiveScreen.
    activeScreens.push_back(screen);
    screen->OnActiveScreen();
    return screen;
}

void ScreenService::HideScreen(ScreenType type) {
    auto found =
        std::find_if(activeScreens.begin(), activeScreens.end(),
                     [type](const Engine::Ref<BaseScreen>& screen) { return screen && screen->Type() == type; });
    if (found == activeScreens.end()) return;
    // Erasing invalidates the iterator, so the reference is copied out first for the Close call.
    Engine::Ref<BaseScreen> screen = *found;
    activeScreens.erase(found);
    screen->Close();
    if (!activeScreens.empty() && activeScreens.back()) activeScreens.back()->OnActiveScreen();
}

void ScreenService::CloseAll() {
    // The end of the list is read afresh each round, so Close may itself change the list.
    while (!activeScreens.empty()) {
        Engine::Ref<BaseScreen> screen = activeScreens.back();
        activeScreens.pop_back();
        if (screen) screen->Close();
    }
}

bool ScreenService::IsExistsScreen(ScreenType type, Engine::Ref<BaseScreen>& screen) const {
    screen = FindFirst(type);
    return static_cast<bool>(screen);
}
