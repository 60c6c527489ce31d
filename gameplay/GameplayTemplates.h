// The start-up registration of the cup, preview, stand, stick and decoration templates and of the kernels they
// draw with.
#pragma once

namespace GameplayTemplates {

// Registers the still-drink and prop kernels, then the templates: "Templates/Cups/Cup_Default",
// "Templates/Vfx/FX_Coffee_steam", "Templates/Vfx/VFX_Shine_00", the preview and take-away surfaces, the coffee
// stand, the decorator, "Templates/Tools/Stick", "Templates/Sprinkles/Sprinkle_Cinnamon" and the screenshot
// camera. The material loader must be registered first (the preview surface loads its material).
void Register();

}  // namespace GameplayTemplates
