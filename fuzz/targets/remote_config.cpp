// The remote configuration record filled by name from any JSON: members whose value does not convert keep their
// value, and filling a record with its own written form changes nothing.
#include "fuzz/support/FuzzChecks.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "telemetry/abtest/AbTestDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::AbTest::AbTestDataJson;
    const auto document = Modules::AbTest::Json::parse(Fuzz::Text(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    auto record = std::make_shared<AdvertisingAbTestData>();
    // As the manifest fills it: a value that does not convert is skipped, and the member keeps its value.
    AbTestDataJson::Populate(Core::Object::From(record), document, [](const std::string&, const std::string&) {});
    const auto written = AbTestDataJson::Write(Core::Object::From(record));
    auto copy = std::make_shared<AdvertisingAbTestData>();
    AbTestDataJson::Populate(Core::Object::From(copy), written);
    FUZZ_CHECK(AbTestDataJson::Write(Core::Object::From(copy)) == written);
    return 0;
}
