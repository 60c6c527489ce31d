// The widgets follow the base's transparency slider, in this order.
#include "devtools/devmenu/OptionalDevContent.h"

// Each control forwards to a virtual method that the derived class supplies, through a lambda
// holding a bare this. The lambdas must therefore not run before the derived object is fully built
// or after it is gone.
OptionalDevContent::OptionalDevContent(const std::vector<std::string>& backgrounds, int currentIndex,
                                       Engine::Color currentColor) {
    AddButtonWidget("Unlock all", "UNLOCK", [this] { OnUnlockAll(); });
    AddTumblerWidget("UI/UX", true, [this](bool isActive) { OnChangeUIUX(isActive); });
    AddSwitchWidget(
        "Background", backgrounds, currentIndex,
        std::function<void(const std::string&)>([this](const std::string& name) { OnChangeBackground(name); }));
    AddColorWidget("BackgroundColor", currentColor, [this](Engine::Color color) { OnChangeBackgroundColor(color); });
    AddSeparator("Game settings");
}
