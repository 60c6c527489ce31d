// The coffee stand under the tray: two stand objects that grow while a level is played and shrink back after,
// coloured by the level's theme.
#pragma once

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/ThemeType.h"

class LevelService;

class CoffeeBackgroundController : public Engine::SceneComponent {
public:
    static constexpr float SetBackgroundDuration = 0.9f;  // growing
    static constexpr float SetNormalDuration = 0.1f;      // shrinking

    CoffeeBackgroundController() = default;
    CoffeeBackgroundController(const CoffeeBackgroundController&) = delete;

    // ---- Set on the template ("Background stand obejcts", "Scales", "Renderers").
    Engine::Ref<Engine::GameObject> backStandCoffee;
    Engine::Ref<Engine::GameObject> standCoffee;
    Engine::Vector3 backStandCoffeeScaleBack;  // the grown scales
    Engine::Vector3 standCoffeeScaleBack;
    Engine::Ref<Engine::MeshRenderer> backStandRenderer;
    Engine::Ref<Engine::MeshRenderer> standRenderer;

    // Records the stands' current local scales as their normal ones; once, before any SetVisibleBackground.
    void Initialize();
    // Both stands, the back one first, to their grown scales when visible, else to their normal ones: over 0 s
    // when forced, else 0.9 s growing and 0.1 s shrinking. A stand already moving is retargeted from where it
    // started, its new length (shrinking) 0.1 s less the time it has already run, never below 0.
    void SetVisibleBackground(bool isVisible, bool isForced);
    // "_MainColor" and "_ShadowColor" of the stand material = the theme's background colours. A theme without
    // an entry logs an error naming it and keeps the colours.
    void ChangeTheme(ThemeType theme);

    // Off: the stand keeps its colours when the level's theme changes (the take-away stand).
    bool IsCheckChangedTheme() const { return isCheckChangedTheme; }
    void SetIsCheckChangedTheme(bool value) { isCheckChangedTheme = value; }

    Engine::Ref<Engine::Material> StandMaterial() const { return standMaterial; }
    Engine::Vector3 BackStandCoffeeScaleBackStart() const { return backStandCoffeeScaleBackStart; }
    Engine::Vector3 StandCoffeeScaleBackStart() const { return standCoffeeScaleBackStart; }
    Engine::Tweener<Engine::Vector3> BackStandTweener() const { return backStandTweener; }
    Engine::Tweener<Engine::Vector3> StandTweener() const { return standTweener; }

protected:
    // Both renderers share one copy of the back stand's material.
    void Awake() override;
    // Follows the level's theme changes and applies the current theme at once.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleStand(const Engine::Ref<Engine::GameObject>& stand, Engine::Vector3 target,
                    Engine::Tweener<Engine::Vector3>& tweener, bool isVisible, bool isForced);
    void HandleThemeChanged(LevelService& service);

    Engine::Vector3 backStandCoffeeScaleBackStart = Engine::Vector3::one;
    Engine::Vector3 standCoffeeScaleBackStart = Engine::Vector3::one;
    Engine::Tweener<Engine::Vector3> backStandTweener;
    Engine::Tweener<Engine::Vector3> standTweener;
    Engine::Ref<Engine::Material> standMaterial;
    bool isCheckChangedTheme = true;
    Core::SubscriptionToken themeToken;
};
