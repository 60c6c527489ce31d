// Start-up registration of the gameplay data asset loaders: each type is read from "<path>.json" under the
// content root.
//
// Documents (each an object whose "$type" is the type's name, e.g. {"$type": "PitchersData", ...}, or the engine
// refuses it; every other key optional; a missing key keeps the code default; enum keys and values are member names
// exactly as the enums spell them; colours {"r","g","b","a"}; vectors {"x","y"[,"z"]}; textures, materials and
// other assets by resource path, which must stay inside the content root):
//   CoffeeSurfaceData  {"pictures": {<picture>: {"icon", "fullMask", "masksInfos", "normalMapTexture",
//                      "isSpecular"}}, "pictureIcons": {<picture>: path}, "surfaces": {<surface>: {"texture",
//                      "maskColor"}}, "isEnabledWashOut", "washOutSpeed", "defaultNormalMap", "progressMultiplier",
//                      "shouldShowMask", "distortionTimeScale", "enoughProgress", "surfaceRadius", "wavesSettings",
//                      "surfaceBumpPower", "distortionType", "settings": <CommonDistortionSettings path>,
//                      "specBorder", "specShininess", "specIntensity", "cupDependentSettings": {<cup>:
//                      {"wavesPowerMultiplier", "shouldRaiseSurface", "isFlatSurface"}}}
//   PitchersData       {"pitcherPaths": {<pitcher>: {"icon", "path"}}, "autoPitcherDatas": {<picture>:
//                      <AutoPitcherData path>}, "defaultPitcherMovement", "idleSoundKeys": {<pitcher>:
//                      {"idleKey"}}, "delayBetweenColors", "pitcherSlopeTime", "stickPath": {"icon", "path"},
//                      "defaultRecognitionScore", "fingerOffset", "pourHelp", "stickControl", "autoHelpSettings":
//                      {"enabled", "area", "radius", "steps", "force"}}
//   PictureData, LiquidData, ThemesData, CupData, SprinkleData, AutoPitcherData, CommonDistortionSettings and
//   GesturePattern: see the FromJson of each type; Material: see MaterialAsset.h.
#pragma once

// Registers every loader; called once by the start-up, before Data::Initialize.
void RegisterGameplayDataAssets();
