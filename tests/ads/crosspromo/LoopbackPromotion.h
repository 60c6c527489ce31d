// What the loopback server hands the cross-promotion client: one promoted app whose interstitial is an end card
// alone, and the card's PNG bytes.
#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "tests/support/ScriptedHttpServer.h"

namespace LoopbackPromotion {

inline constexpr const char* EndCardPath = "/cdn/card.png";

// The configuration answer, its end card served by `server`.
inline std::string Configuration(const TestSupport::ScriptedHttpServer& server) {
    return R"({"xPromo_Inter": [{"AppBundleId": "com.maker.latte", "AppName": "Latte Land",
        "StoreId": "com.maker.latte", "PromotionName": "latte-spring", "Priority": 1,
        "Arts": [{"ContentType": "IMAGE", "PortraitUrl": ")" +
           server.Url(EndCardPath) + R"("}]}]})";
}

inline std::string EndCardBytes() {
    const auto png = Engine::Object::Create<Engine::Texture2D>(30, 20)->EncodeToPNG();
    return std::string(png.begin(), png.end());
}

}  // namespace LoopbackPromotion
