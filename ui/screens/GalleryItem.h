// One picture of an open gallery group: its icon with the best stars earned on it, or greyed without stars when
// it was never finished; pressing it replays its level at once.
#pragma once

#include <memory>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/LevelInfo.h"

class GalleryItem : public Engine::SceneComponent {
public:
    static constexpr int MaxStars = 3;

    GalleryItem() = default;
    // Copies keep the template references; the level and the listener stay with the original.
    GalleryItem(const GalleryItem& original);

    // Set on the template.
    Engine::Ref<Engine::Material> notPassedLevelMaterial;
    Engine::Ref<Engine::UI::Image> iconSurfaceLevel;
    Engine::Ref<Engine::GameObject> starsRoot;
    std::vector<Engine::Ref<Engine::GameObject>> filledStars;

    // A finished picture: the icon and the first maxStarScore filled stars. The picture without an icon fails
    // with the data's error.
    void Initialize(std::shared_ptr<LevelInfo> level, int maxStarScore);
    // A picture never finished: the icon greyed, centred, without stars.
    void Initialize(std::shared_ptr<LevelInfo> level);
    // Fades, then closes every screen and starts the level fast, from the gallery.
    void LevelStartButton_OnClick();

    const std::shared_ptr<LevelInfo>& Level() const { return levelInfo; }
    Engine::Ref<Engine::UI::Button> LevelStartButton() const { return levelStartButton; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon();

    std::shared_ptr<LevelInfo> levelInfo;
    Engine::Ref<Engine::UI::Button> levelStartButton;
    Core::SubscriptionToken clickToken;
};
