// The start-up registration of the cup, preview, stand, stick, decoration, pitcher and aim templates and of the
// kernels they draw with.
#pragma once

namespace GameplayTemplates {

// Registers the still-drink, prop, pitcher and aim kernels, then the templates: "Templates/Cups/Cup_Default",
// "Templates/Vfx/FX_Coffee_steam", "Templates/Vfx/VFX_Shine_00", the preview and take-away surfaces, the coffee
// stand, the decorator, "Templates/Tools/Stick", "Templates/Sprinkles/Sprinkle_Cinnamon" and the screenshot
// camera, the pitchers "Templates/Pitchers/Pitcher_Default" and "Templates/Pitchers/Pitcher_ChocolateTube" and the aim
// marker "Templates/Coffee/Surface/Coffee_aim". The material loader must be registered first (the preview surface loads
// its material).
void Register();

}  // namespace GameplayTemplates
