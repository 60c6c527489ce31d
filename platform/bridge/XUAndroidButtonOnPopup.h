// One button of a native dialog: its text, what a click runs, and the slot it takes.
#pragma once

#include <string>

#include "core/events/Delegate.h"

struct XUAndroidButtonOnPopup {
    // A dialog has exactly as many slots as this enumeration has members.
    enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };
    static constexpr int ButtonSlotCount = 3;

    std::string label;
    Core::Delegate<void()> clickCallback;  // may be empty; runs on the Java library thread
    ButtonIndex index = ButtonIndex::Positive;
};
