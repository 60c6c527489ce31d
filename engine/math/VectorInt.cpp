// Index access of the integer vectors.
#include <string>

#include "core/errors/Exception.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace Engine {

// Maps an index to a component of the integer vectors, by reference so that callers can assign
// through it. The const overloads go through the mutable ones, which keeps each type's range check
// and message in a single place.
int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw Core::IndexOutOfRangeException("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw Core::IndexOutOfRangeException("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

// Returns a copy, so the cast never lets a caller modify a const vector.
int Vector3Int::operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

}  // namespace Engine
