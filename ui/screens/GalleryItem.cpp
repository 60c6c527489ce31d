// The picture's look and its replay.
#include "ui/screens/GalleryItem.h"

#include "engine/ui/Sprite.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"

GalleryItem::GalleryItem(const GalleryItem& original)
    : SceneComponent(original),
      notPassedLevelMaterial(original.notPassedLevelMaterial),
      iconSurfaceLevel(original.iconSurfaceLevel),
      starsRoot(original.starsRoot),
      filledStars(original.filledStars) {}

void GalleryItem::Awake() { levelStartButton = gameObject()->GetComponent<Engine::UI::Button>(); }

void GalleryItem::OnEnable() {
    if (levelStartButton) clickToken = levelStartButton->onClick().AddListener([this] { LevelStartButton_OnClick(); });
}

void GalleryItem::OnDisable() {
    if (levelStartButton) levelStartButton->onClick().RemoveListener(clickToken);
}

void GalleryItem::ShowIcon() {
    auto surfaces = Data::CoffeeSurface();
    if (!iconSurfaceLevel || !surfaces || !levelInfo) return;
    iconSurfaceLevel->SetSprite(Engine::Sprite::Create(surfaces->GetPictureIcon(levelInfo->surfacePictureType)));
}

void GalleryItem::Initialize(std::shared_ptr<LevelInfo> level, int maxStarScore) {
    levelInfo = std::move(level);
    ShowIcon();
    for (int i = 0; i < static_cast<int>(filledStars.size()); ++i) {
        if (filledStars[static_cast<size_t>(i)]) filledStars[static_cast<size_t>(i)]->SetActive(i < maxStarScore);
    }
}

void GalleryItem::Initialize(std::shared_ptr<LevelInfo> level) {
    levelInfo = std::move(level);
    ShowIcon();
    if (iconSurfaceLevel) {
        iconSurfaceLevel->SetMaterial(notPassedLevelMaterial);
        iconSurfaceLevel->transform()->SetLocalPosition(Engine::Vector3::zero);
    }
    if (starsRoot) starsRoot->SetActive(false);
}

void GalleryItem::LevelStartButton_OnClick() {
    auto level = levelInfo;
    GameManager::Instance()->FadeWithAction([level] {
        if (auto screens = Services::Screen()) screens->CloseAll();
        if (auto levels = Services::Level()) levels->StartLevel(level, true, true);
    });
}
