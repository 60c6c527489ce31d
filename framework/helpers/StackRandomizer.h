// Draws random values from a fixed range while excluding the most recent draws, so picks do not repeat too soon.
#pragma once

#include <vector>

namespace Modules::General {

class StackRandomizer {
public:
    // Values 0 .. count - 1.
    StackRandomizer(int count, int stackSize);
    // Values startValue .. startValue + count - 1.
    StackRandomizer(int startValue, int count, int stackSize);

    // A value not among the last StackSize() draws, uniform over the rest (the engine's integer random range).
    // With no value left (count 0) throws ArgumentOutOfRangeException("index").
    int GetRandomIndex();

    // stackSize as given when below count, else count - 1, so at least one value is always left to draw.
    int StackSize() const { return stackSize; }
    const std::vector<int>& Objects() const { return objects; }
    // The most recent draws, oldest first.
    const std::vector<int>& Stack() const { return stack; }

private:
    std::vector<int> objects;
    std::vector<int> stack;
    std::vector<int> copyArray;  // scratch list of the values allowed in the current draw, reused
    int stackSize;
};

}  // namespace Modules::General
