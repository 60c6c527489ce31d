// Builds the gallery's grid once, from the stars of that moment: every open group's pictures in one shared
// container first, then each locked group behind its separator as placeholders only.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "game/levels/LevelInfo.h"
#include "ui/screens/GalleryItem.h"
#include "ui/screens/GalleryLockGroupSeperate.h"

class GalleryCollectionController : public Engine::SceneComponent {
public:
    static constexpr float GroupAppearDelay = 0.1f;  // seconds before a group's pictures start appearing
    static constexpr float ItemAppearStep = 0.05f;   // seconds between two pictures of a group

    GalleryCollectionController() = default;
    // Copies keep the template references; the containers made stay with the original.
    GalleryCollectionController(const GalleryCollectionController& original);

    // Set on the template.
    Engine::Ref<Engine::Transform> itemsRoot;
    Engine::Ref<GalleryItem> unlockLevelItemTemplate;
    Engine::Ref<Engine::GameObject> lockedLevelItemTemplate;
    Engine::Ref<GalleryLockGroupSeperate> galleryLockGroupSeperateTemplate;
    Engine::Ref<Engine::GameObject> groupItemsTemplate;

    void Initialize(int currentStars);
    void CreateGroup(const Engine::Ref<Engine::Transform>& root, const std::vector<std::shared_ptr<LevelInfo>>& levels,
                     bool isLocked);
    void RemoveAllItems();

    const std::vector<Engine::Ref<Engine::GameObject>>& Items() const { return items; }

protected:
    void OnDestroy() override { RemoveAllItems(); }

private:
    std::vector<Engine::Ref<Engine::GameObject>> items;
};
