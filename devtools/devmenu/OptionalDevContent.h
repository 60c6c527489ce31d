// A ready content with game-setting widgets whose actions a game supplies: unlock all, the UI/UX switch, the
// background and its colour.
#pragma once

#include <string>
#include <vector>

#include "devtools/devmenu/BaseDevContent.h"

class OptionalDevContent : public BaseDevContent {
public:
    OptionalDevContent(const std::vector<std::string>& backgrounds, int currentIndex, Engine::Color currentColor);

    virtual void OnUnlockAll() = 0;
    virtual void OnChangeUIUX(bool isActive) = 0;
    virtual void OnChangeBackground(const std::string& backgroundName) = 0;
    virtual void OnChangeBackgroundColor(Engine::Color backgroundColor) = 0;
};
