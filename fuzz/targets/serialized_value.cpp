// A stored value as the engine's serializer hands it back: its type name (first line) and JSON text (the rest).
// A refused pair keeps both texts; an accepted one stores the same text again.
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/Serialization/JSONSerializedValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::General::Serialization::JSONSerializedValue;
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
    JSONSerializedValue reloaded;
    reloaded.type = stored.type;
    reloaded.json = stored.json;
    reloaded.OnAfterDeserialize();
    FUZZ_CHECK(reloaded.Value());
    reloaded.OnBeforeSerialize();
    FUZZ_CHECK(reloaded.json == stored.json);
    return 0;
}
