// HTML colour text as the cross-promotion layouts give it: any text is a colour with every channel in 0..1, or is
// refused as transparent black.
#include "engine/math/ColorUtility.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Color color(0.5f, 0.5f, 0.5f, 0.5f);
    if (Engine::ColorUtility::TryParseHtmlString(Fuzz::Text(data, size), color)) {
        for (float channel : {color.r, color.g, color.b, color.a}) FUZZ_CHECK(channel >= 0.0f && channel <= 1.0f);
    } else {
        FUZZ_CHECK(color.r == 0.0f && color.g == 0.0f && color.b == 0.0f && color.a == 0.0f);
    }
    return 0;
}
