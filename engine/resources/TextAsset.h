// A file's contents as an asset: its bytes as stored, and its text as UTF-8 without a leading byte-order mark.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine {

class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text);
    explicit TextAsset(std::vector<uint8_t> bytes);

    // The bytes read as UTF-8 text (not checked), a UTF-8 byte-order mark at the start left out.
    const std::string& text() const noexcept { return textValue; }
    // Exactly the file's bytes.
    std::span<const uint8_t> bytes() const noexcept { return data; }

private:
    std::vector<uint8_t> data;
    std::string textValue;
};

}  // namespace Engine
