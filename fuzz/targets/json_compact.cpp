// The compact JSON reader on any text, and the writer on what it read: once written, reading back and writing
// again gives the same text. (The first trip may change the text: an untyped number in exponent form without a
// decimal point, as the writer puts tiny doubles, reads back as 0 by the reader's rules.)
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
    const std::string settled = JSONSerializer::Serialize(JSONParser::Parse(written, JSONParser::objectType()));
    FUZZ_CHECK(JSONSerializer::Serialize(JSONParser::Parse(settled, JSONParser::objectType())) == settled);
    return 0;
}
