// A message a page sends by navigating ("<scheme>://<path>?<key>=<value>&..."), split by the web view and handed
// to the cross-promotion page's listener: any text splits without a fault into a scheme without "://", a path
// without "?", and arguments whose keys hold neither "&" nor "="; the raw text is kept whole; the page's listener
// raises close or open only for those exact paths.
#include <string>

#include "ads/crosspromo/ui/AdWebView.h"
#include "ads/crosspromo/ui/CrossPromoTemplates.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/webview/WebView.h"
#include "engine/webview/WebViewMessage.h"
#include "fuzz/support/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string raw(Fuzz::Text(data, size));
    const auto message = Engine::WebViewMessage::Parse(raw);
    FUZZ_CHECK(message.RawMessage == raw);
    FUZZ_CHECK(message.Scheme.find("://") == std::string::npos);
    FUZZ_CHECK(message.Path.find('?') == std::string::npos);
    FUZZ_CHECK(message.Scheme.empty() == (raw.find("://") == std::string::npos) || raw.starts_with("://"));
    for (const auto& [key, value] : message.Args) {
        FUZZ_CHECK(key.find('&') == std::string::npos && key.find('=') == std::string::npos);
        FUZZ_CHECK(value.find('&') == std::string::npos);
    }

    static const bool ready = (CrossPromoTemplates::Register(), true);
    (void)ready;
    Engine::World::ResetForTests();
    CrossPromo::AdWebView page;
    page.Create(Engine::GameObject::Create("Place")->AddComponent<Engine::RectTransform>());
    FUZZ_CHECK(page.View());
    int closes = 0, opens = 0;
    page.OnClosedWebView.Subscribe([&] { ++closes; });
    page.OnOpenStore.Subscribe([&] { ++opens; });
    Engine::WebViewDriver::SendPageMessage(*page.View(), raw);
    FUZZ_CHECK(closes == (message.Path == "close" ? 1 : 0));
    FUZZ_CHECK(opens == (message.Path == "open" ? 1 : 0));
    return 0;
}
