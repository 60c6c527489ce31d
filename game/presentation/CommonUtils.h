// Frame-rate helpers and list comparison of the game.
#pragma once

#include <cstdint>
#include <vector>

#include "core/enums/EnumNames.h"

namespace CommonUtils {

// How two lists relate.
enum class ElementsEntry : int32_t {
    None = 0,                  // they differ within the shorter length
    FirstIsAPartOfSecond = 1,  // the first is a proper prefix of the second
    SecondIsAPartOfFirst = 2,  // the second is a proper prefix of the first
    Equals = 3,                // same length, same elements
};

BREWDOCK_ENUM_MEMBERS(ElementsEntry, None, FirstIsAPartOfSecond, SecondIsAPartOfFirst, Equals)

// How many 60-per-second frames the current frame stands for: (1/60) / delta time, at least 0.1, no upper limit.
float CommonTimeScale();
// (1 / targetFrames) / delta time, limited to min..max.
float ClampTimeScale(float targetFrames, float min, float max);

// The element type's own equality.
template <class T>
bool Equals(const T& a, const T& b) {
    return a == b;
}

// Two empty lists are Equals; an empty first list against a non-empty second is FirstIsAPartOfSecond.
template <class T>
ElementsEntry GetListsElementsEntry(const std::vector<T>& first, const std::vector<T>& second) {
    const size_t count = second.size();
    bool done = count == 0;
    for (size_t i = 0; i < first.size(); ++i) {
        if (done) return ElementsEntry::SecondIsAPartOfFirst;
        if (!Equals(first[i], second[i])) return ElementsEntry::None;
        done = count == i + 1;
    }
    return done ? ElementsEntry::Equals : ElementsEntry::FirstIsAPartOfSecond;
}

}  // namespace CommonUtils
