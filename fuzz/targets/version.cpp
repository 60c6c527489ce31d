// Version text: a version's own text parses to an equal version, and the store's form agrees with its
// non-throwing twin.
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/ExtendedVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::General::ExtendedVersion;
    const std::string_view text = Fuzz::Text(data, size);
    std::optional<ExtendedVersion> version;
    if (!Fuzz::Refused([&] { version.emplace(text); })) {
        const ExtendedVersion again(version->ToString());
        FUZZ_CHECK(again.Equals(*version));
        FUZZ_CHECK(again.CompareTo(*version) == 0);
    }
    std::optional<ExtendedVersion> stored;
    const bool refused = Fuzz::Refused([&] { stored.emplace(ExtendedVersion::ParseVersion(text)); });
    const std::optional<ExtendedVersion> tried = ExtendedVersion::TryParseVersion(text);
    FUZZ_CHECK(refused == !tried.has_value());
    if (tried) FUZZ_CHECK(tried->CompareTo(*stored) == 0);
    return 0;
}
