// Resolving the surface's property names.
#include "gameplay/CoffeeSurfacePropertyIds.h"

#include "engine/render/Shader.h"

// Turns the surface's shader property names into integer ids on the first call and hands the same
// set to each later caller. The set is a local static, so the lookups run once, even if several
// threads arrive together, and the returned reference stays valid for the rest of the run.
const CoffeeSurfacePropertyIds& CoffeeSurfacePropertyIds::Get() {
    using Engine::Shader;
    // The braces fill the struct by position, so this list must follow the order of the field
    // declarations: the first name lands in distOut0, the last in maskedNormalMapEffect. As the
    // fields are all int, a swapped name still compiles and sends values to the wrong property.
    static const CoffeeSurfacePropertyIds ids{
        Shader::PropertyToID("_DistOut0"),
        Shader::PropertyToID("_DistOut1"),
        Shader::PropertyToID("_Following"),
        Shader::PropertyToID("_IsOutOfMask"),
        Shader::PropertyToID("_IsDrawing"),
        Shader::PropertyToID("_Mask"),
        Shader::PropertyToID("_FullMask"),
        Shader::PropertyToID("_Color"),
        Shader::PropertyToID("_Channel"),
        Shader::PropertyToID("_DistortionOuter"),
        Shader::PropertyToID("_BrushScale"),
        Shader::PropertyToID("_DistortionSpeed"),
        Shader::PropertyToID("_DistortionRadius"),
        Shader::PropertyToID("_TimeScale"),
        Shader::PropertyToID("_RestrictOutOfMask"),
        Shader::PropertyToID("_WashOutSpeed"),
        Shader::PropertyToID("_MilkCanBlowOut"),
        Shader::PropertyToID("_TwistingPower"),
        Shader::PropertyToID("_Texture"),
        Shader::PropertyToID("_Wave"),
        Shader::PropertyToID("_PerimeterCoeff"),
        Shader::PropertyToID("_NormalMapLightDir"),
        Shader::PropertyToID("_PixelColorMultiplier"),
        Shader::PropertyToID("_MaskIntensity"),
        Shader::PropertyToID("_NormalShadowColor"),
        Shader::PropertyToID("_MaskColor"),
        Shader::PropertyToID("_CoffeeTexture"),
        Shader::PropertyToID("_NormalMap"),
        Shader::PropertyToID("_F_specular"),
        Shader::PropertyToID("_SpecBorder"),
        Shader::PropertyToID("_SpecShininess"),
        Shader::PropertyToID("_SpecIntensity"),
        Shader::PropertyToID("_MaskedNormalMapEffect"),
    };
    return ids;
}
