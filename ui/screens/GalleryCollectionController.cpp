// The gallery's groups, separators, pictures and placeholders.
#include "ui/screens/GalleryCollectionController.h"

#include "engine/resources/Instantiate.h"
#include "engine/tween/Sequence.h"
#include "game/flow/Services.h"
#include "ui/kit/DynamicElement.h"

GalleryCollectionController::GalleryCollectionController(const GalleryCollectionController& original)
    : SceneComponent(original),
      itemsRoot(original.itemsRoot),
      unlockLevelItemTemplate(original.unlockLevelItemTemplate),
      lockedLevelItemTemplate(original.lockedLevelItemTemplate),
      galleryLockGroupSeperateTemplate(original.galleryLockGroupSeperateTemplate),
      groupItemsTemplate(original.groupItemsTemplate) {}

void GalleryCollectionController::Initialize(int currentStars) {
    items.clear();
    auto level = Services::Level();
    if (!level) return;
    Engine::Ref<Engine::Transform> shared;
    for (const LevelGroupHelper::LevelGroup& group : level->GroupHelper().GetLevelsGroups()) {
        if (currentStars < group.scoreNeed) {
            auto separator = Engine::Instantiate(galleryLockGroupSeperateTemplate, itemsRoot);
            separator->gameObject()->SetActive(true);
            separator->Initialize(group.scoreNeed);
            CreateGroup(itemsRoot, group.levelsInfos, true);
            continue;
        }
        if (!shared) {
            auto container = Engine::Instantiate(groupItemsTemplate, itemsRoot);
            container->SetActive(true);
            items.push_back(container);
            shared = container->transform();
        }
        CreateGroup(shared, group.levelsInfos, false);
    }
}

void GalleryCollectionController::CreateGroup(const Engine::Ref<Engine::Transform>& root,
                                              const std::vector<std::shared_ptr<LevelInfo>>& levels, bool isLocked) {
    if (isLocked) {
        auto container = Engine::Instantiate(groupItemsTemplate, root);
        container->SetActive(true);
        items.push_back(container);
        for (size_t i = 0; i < levels.size(); ++i) {
            Engine::Instantiate(lockedLevelItemTemplate, container->transform())->SetActive(true);
        }
        return;
    }
    auto player = Services::PlayerData();
    auto appear = Engine::Sequence::Create();
    appear.SetTarget(gameObject());
    appear.SetDelay(GroupAppearDelay);
    for (size_t k = 0; k < levels.size(); ++k) {
        auto item = Engine::Instantiate(unlockLevelItemTemplate, root);
        item->gameObject()->SetActive(true);
        if (auto element = item->gameObject()->GetComponent<DynamicElement>()) {
            element->ForceSetTargetValue(AnimationTargetValueType::Start);
            appear.Insert(static_cast<float>(k) * ItemAppearStep, element->Animate(AnimationTargetValueType::Target));
        }
        int maxScore = -1;
        if (player && player->GetSurfaceMaxScore(levels[k]->surfacePictureType, maxScore)) {
            item->Initialize(levels[k], maxScore);
        } else {
            item->Initialize(levels[k]);
        }
    }
}

void GalleryCollectionController::RemoveAllItems() {
    for (const auto& container : items) {
        if (container) Engine::Object::Destroy(container);
    }
    items.clear();
}
