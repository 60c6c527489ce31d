// Text assets keep the raw bytes for binary readers and a decoded copy for text readers.
#include "engine/resources/TextAsset.h"

#include <utility>

namespace Engine {

namespace {

std::string WithoutByteOrderMark(const std::vector<uint8_t>& bytes) {
    std::size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

}  // namespace

TextAsset::TextAsset(std::string text) : data(text.begin(), text.end()), textValue(std::move(text)) {}

TextAsset::TextAsset(std::vector<uint8_t> bytes) : data(std::move(bytes)), textValue(WithoutByteOrderMark(data)) {}

}  // namespace Engine
