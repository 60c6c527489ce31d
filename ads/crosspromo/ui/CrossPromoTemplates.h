// The cross-promotion screens' templates: "InterstitialPromo/InterstitialView" and "WebView/AdWebView".
#pragma once

#include "engine/objects/GameObject.h"

namespace CrossPromoTemplates {

// Registers both templates. Call once at start-up.
void Register();

Engine::Ref<Engine::GameObject> BuildInterstitialView();
Engine::Ref<Engine::GameObject> BuildAdWebView();

}  // namespace CrossPromoTemplates
