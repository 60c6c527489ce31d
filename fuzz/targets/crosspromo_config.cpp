// The cross-promotion server's ad-source configuration: any body gives a configuration (bad text an empty one),
// and each format it lists has its promoted apps.
#include "ads/crosspromo/api/AdSourcesConfiguration.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace CrossPromo::ApiClient;
    const AdSourcesConfiguration configuration{std::string(Fuzz::Text(data, size))};
    for (CrossPromo::AdType type : configuration.AffectedAdTypes()) {
        if (type == CrossPromo::AdType::Interstitial) FUZZ_CHECK(configuration.Interstitial() != nullptr);
        if (type == CrossPromo::AdType::InGameVideo) FUZZ_CHECK(configuration.InGameVideo() != nullptr);
    }
    if (configuration.AffectedAdTypes().empty()) {
        FUZZ_CHECK(!configuration.Interstitial() && !configuration.InGameVideo());
    }
    return 0;
}
