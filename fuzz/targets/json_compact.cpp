// The compact JSON reader on any text, and the writer on what it read: writing, reading back and writing again
// gives the same text.
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/Vaskel/JSONParser.h"
#include "framework/helpers/Vaskel/JSONSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Vaskel::JSONParser;
    using Vaskel::JSONSerializer;
    Core::Object read;
    if (Fuzz::Refused([&] { read = JSONParser::Parse(Fuzz::Text(data, size), JSONParser::objectType()); })) return 0;
    if (!read) return 0;
    std::string written;
    if (Fuzz::Refused([&] { written = JSONSerializer::Serialize(read); })) return 0;
    const Core::Object again = JSONParser::Parse(written, JSONParser::objectType());
    FUZZ_CHECK(JSONSerializer::Serialize(again) == written);
    return 0;
}
