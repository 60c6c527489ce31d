// The in-level screen over the cup while the player pours: for now it keeps the level's liquids its buttons offer
// (one button per liquid when there are several); its look and the rest of its controls come with the HUD.
#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "gameplay/LiquidType.h"
#include "ui/screens/BaseScreen.h"

class GameScreen : public BaseScreen {
public:
    // Prepares the screen for the drawing stage with the level's liquids and the one in use.
    void Initialize(const std::vector<LiquidType>& availableLiquids, LiquidType current);
    // Rebuilds the liquid buttons: one per liquid, none for a level of a single liquid.
    void RefreshButtons(const std::vector<LiquidType>& availableLiquids);
    // A liquid button's tap: the coffee service switches to that liquid.
    void OnLiquidButton(LiquidType liquid);

    const std::vector<LiquidType>& ButtonLiquids() const { return buttonLiquids; }
    LiquidType SelectedLiquid() const { return selectedLiquid; }

    // The template at the screen path of Game, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

private:
    std::vector<LiquidType> buttonLiquids;
    LiquidType selectedLiquid = LiquidType::None;
};
