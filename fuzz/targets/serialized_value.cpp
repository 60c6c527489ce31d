// A stored value as the engine's serializer hands it back: its type name (first line) and JSON text (the rest).
// A refused pair keeps both texts; an accepted one reloads, and from its first save on stores the same text.
// (The first save may differ: an untyped float the writer puts without a decimal point, "-0" say, reads back as
// an int by the reader's own rule.)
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
    JSONSerializedValue again;
    again.type = reloaded.type;
    again.json = reloaded.json;
    again.OnAfterDeserialize();
    FUZZ_CHECK(again.Value());
    again.OnBeforeSerialize();
    FUZZ_CHECK(again.json == reloaded.json);
    return 0;
}
