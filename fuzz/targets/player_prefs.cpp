// Stored text as the typed preferences read it: each typed read of any stored value answers or refuses with its
// own error, and what a typed setter stores reads back equal.
#include <cmath>
#include <cstring>

#include "engine/storage/PlayerPrefs.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::General::CustomPlayerPrefs;
    const std::string stored(Fuzz::Text(data, size));
    Engine::PlayerPrefs::SetString("value", stored);
    FUZZ_CHECK(CustomPlayerPrefs::GetString("value") == stored);

    const double number = CustomPlayerPrefs::GetDouble("value", 0.5);
    CustomPlayerPrefs::SetDouble("copy", number);
    const double again = CustomPlayerPrefs::GetDouble("copy");
    FUZZ_CHECK(std::memcmp(&again, &number, sizeof number) == 0 || (std::isnan(again) && std::isnan(number)));

    Core::DateTime when;
    if (!Fuzz::Refused([&] { when = CustomPlayerPrefs::GetDateTime("value"); })) {
        CustomPlayerPrefs::SetDateTime("copy", when);
        FUZZ_CHECK(CustomPlayerPrefs::GetDateTime("copy") == when);
    }
    CustomPlayerPrefs::GetBool("value");
    CustomPlayerPrefs::GetInt("value", 3);
    CustomPlayerPrefs::GetFloat("value", 1.5f);
    Fuzz::Refused([&] { CustomPlayerPrefs::GetObjectValue<std::vector<int>>("value"); });
    return 0;
}
