// The separator in front of a locked gallery group: the stars the group needs.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Text.h"

class GalleryLockGroupSeperate : public Engine::SceneComponent {
public:
    GalleryLockGroupSeperate() = default;
    GalleryLockGroupSeperate(const GalleryLockGroupSeperate& original)
        : SceneComponent(original), needStarText(original.needStarText) {}

    // Set on the template.
    Engine::Ref<Engine::UI::Text> needStarText;

    void Initialize(int needScoreCount) {
        if (needStarText) needStarText->SetText(std::to_string(needScoreCount));
    }
};
