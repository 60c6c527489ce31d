// Text form and distance of the integer vector.
#include "framework/helpers/Vector2i.h"

#include <vector>

#include "core/text/NumberParse.h"

namespace Modules::General {

namespace {

// Parses an integer vector from text, prints it, compares it with a boxed one and measures
// Manhattan distance. Distance works in unsigned arithmetic, where overflow wraps instead of being
// undefined.
uint32_t WrappingAbsDifference(int32_t a, int32_t b) {
    const uint32_t difference = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
    // |a - b| of the wrapped 32-bit difference; -2^31, which has no positive counterpart, stays itself.
    return static_cast<int32_t>(difference) < 0 ? 0u - difference : difference;
}

}  // namespace

Vector2i::Vector2i(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t space = text.find(' ', pos);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > pos) pieces.push_back(text.substr(pos, end - pos));
        // May land one past the end after the last piece; the loop condition then stops before
        // text is searched again.
        pos = end + 1;
    }
    // Leaves x and y at their default of 0.
    if (pieces.size() != 2) return;
    int32_t value = 0;
    x = Core::TryParseInt32(pieces[0], value) ? value : 0;
    y = Core::TryParseInt32(pieces[1], value) ? value : 0;
}

int32_t Vector2i::Distance(Vector2i p, Vector2i q) {
    // The sum can wrap as well: from (2147483647, 0) to (0, 1) it is 2^31, which comes back as
    // -2147483648.
    return static_cast<int32_t>(WrappingAbsDifference(p.x, q.x) + WrappingAbsDifference(p.y, q.y));
}

bool Vector2i::Equals(const Core::Object& other) const {
    const auto boxed = other.As<Vector2i>();
    return boxed != nullptr && Equals(*boxed);
}

std::string Vector2i::ToString() const { return std::to_string(x) + "  " + std::to_string(y); }

}  // namespace Modules::General
