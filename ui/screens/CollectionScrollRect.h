// The shop's scroll view: content that fits its view stays pinned at its start, and a tiny nudge near the start
// snaps back to it, so a short list never drifts.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

class CollectionScrollRect : public Engine::UI::ScrollRect {
public:
    using ScrollRect::SetNormalizedPosition;

    CollectionScrollRect() = default;
    CollectionScrollRect(const CollectionScrollRect& original) = default;

    // How close a requested position must be to the current one and to the start to become the start.
    static constexpr float SnapDistance = 0.5f;

protected:
    void SetContentAnchoredPosition(Engine::Vector2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

private:
    // The game runs and the vertical scrollbar exists but is hidden: the content fits.
    bool ContentFits() const;
};
