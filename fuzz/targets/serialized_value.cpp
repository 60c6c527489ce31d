// A stored value as the engine's serializer hands it back: its type name (first line) and JSON text (the rest).
// A refused pair keeps both texts; an accepted one reloads, and from its first save on stores the same text.
// (The first save may differ: an untyped float the writer puts without a decimal point, "-0" say, reads back as
// an int by the reader's own rule.)
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/Serialization/JSONSerializedValue.h"

namespace {

using Modules::General::Serialization::JSONSerializedValue;

// A saved value read back and saved again.
JSONSerializedValue Resaved(const JSONSerializedValue& saved) {
    JSONSerializedValue reloaded;
    reloaded.type = saved.type;
    reloaded.json = saved.json;
    reloaded.OnAfterDeserialize();
    FUZZ_CHECK(reloaded.Value());
    reloaded.OnBeforeSerialize();
    return reloaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [type, json] = Fuzz::FirstLineAndRest(Fuzz::Text(data, size));
    JSONSerializedValue stored;
    stored.type = std::string(type);
    stored.json = std::string(json);
    stored.OnAfterDeserialize();
    if (!stored.Value()) {
        FUZZ_CHECK(stored.type == type && stored.json == json);
        return 0;
    }
    stored.OnBeforeSerialize();
    const JSONSerializedValue once = Resaved(stored);
    FUZZ_CHECK(Resaved(once).json == once.json);
    return 0;
}
