// The speech bubble over the customer at the counter: the ordered picture, or the bonus mark on a bonus level, on
// a back tinted with the level theme's background colour.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/levels/LevelInfo.h"

class CoffeeService;

class OrderMessage : public Engine::SceneComponent {
public:
    static constexpr float HideDuration = 0.4f;  // seconds

    // Set on the template.
    Engine::Ref<Engine::UI::Image> orderIcon;   // the ordered picture
    Engine::Ref<Engine::GameObject> bonusRoot;  // shown instead of the picture on bonus levels
    Engine::Ref<Engine::UI::Image> orderBack;   // tinted with the theme's background colour

    // Fills the bubble for the level: the icon shows the coffee service's cached preview picture, the back takes the
    // theme's background colour (Data::Themes, the level's theme as LevelInfoExtensions::GetThemeType gives it; kept as
    // it is when the theme has no entry), the bonus mark or the picture shows, and the scale returns to the template's
    // (undoing an earlier hide).
    void Initialize(const LevelInfo& level);
    // Shrinks the bubble to 0 over 0.4 s (OutQuart); the caller decides what happens at its end.
    Engine::Tween Hide();

    // The local scale the bubble was created with.
    Engine::Vector3 CachedScale() const { return cachedScale; }

protected:
    void Awake() override { cachedScale = transform()->localScale(); }
    // While enabled a new preview picture of the coffee service shows at once.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPreview(const CoffeeService& coffee);

    std::weak_ptr<CoffeeService> previewCoffee;  // the service subscribed to, which may go first
    Core::SubscriptionToken previewToken;
    Engine::Vector3 cachedScale = Engine::Vector3::one;
};
