// Recent-draw exclusion over a small list; the scratch list is reused so a draw allocates nothing once warm.
#include "framework/helpers/StackRandomizer.h"

#include <algorithm>
#include <cstddef>

#include "core/errors/Exception.h"
#include "engine/math/Random.h"

namespace Modules::General {

// Each draw collects in copyArray the values of objects that are not in stack, picks one of them
// and appends it to stack, whose oldest entry drops out once the limit is passed. With count 5 and
// stackSize 2, drawing 3, 1 and 4 makes 3 available again for the fourth draw.
StackRandomizer::StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}

StackRandomizer::StackRandomizer(int startValue, int count, int stackSize)
    : stackSize(stackSize < count ? stackSize : count - 1) {
    for (int i = 0; i < count; ++i) objects.push_back(startValue + i);
}

int StackRandomizer::GetRandomIndex() {
    copyArray.clear();
    for (int value : objects) {
        if (std::find(stack.begin(), stack.end(), value) == stack.end()) copyArray.push_back(value);
    }
    const int r = Engine::Random::Range(0, static_cast<int>(copyArray.size()));
    if (r < 0 || static_cast<std::size_t>(r) >= copyArray.size()) {
        throw Core::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const int pick = copyArray[static_cast<std::size_t>(r)];
    stack.push_back(pick);
    // With a limit of 0, as for count 1, the pick is removed at once and may be drawn again next
    // time.
    if (static_cast<int>(stack.size()) > stackSize) stack.erase(stack.begin());
    return pick;
}

}  // namespace Modules::General
