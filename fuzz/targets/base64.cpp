// Base64 text, whole and streamed: what decodes re-encodes to text that decodes to the same bytes, the streaming
// reader agrees with the whole-buffer one on strict text, and any bytes survive encode then decode.
#include <sstream>
#include <vector>

#include "fuzz/support/FuzzChecks.h"
#include "framework/storage/Base64Reader.h"
#include "framework/storage/StandardBase64.h"

namespace {

std::vector<uint8_t> Streamed(std::string_view text) {
    Modules::Quarrin::Io::Base64::Base64Reader reader(std::make_shared<std::istringstream>(std::string(text)));
    std::vector<uint8_t> bytes;
    for (int next = reader.ReadByte(); next >= 0; next = reader.ReadByte()) bytes.push_back(uint8_t(next));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::Quarrin::Io::StandardBase64;
    const std::string_view text = Fuzz::Text(data, size);

    std::vector<uint8_t> decoded;
    if (!Fuzz::Refused([&] { decoded = StandardBase64::Decode(text); })) {
        const std::string encoded = StandardBase64::Encode(decoded);
        FUZZ_CHECK(StandardBase64::Decode(encoded) == decoded);
        FUZZ_CHECK(Streamed(encoded) == decoded);
    }
    std::vector<uint8_t> streamed;
    Fuzz::Refused([&] { streamed = Streamed(text); });

    const std::vector<uint8_t> bytes(data, data + size);
    const std::string encoded = StandardBase64::Encode(bytes);
    FUZZ_CHECK(StandardBase64::Decode(encoded) == bytes);
    FUZZ_CHECK(Streamed(encoded) == bytes);
    return 0;
}
