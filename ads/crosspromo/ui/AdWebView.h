// The interstitial's playable page: one web view from the "WebView/AdWebView" template, shown only once its page
// has loaded, and the page's "close" and "open" messages as events.
#pragma once

#include <functional>
#include <string>

#include "core/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/webview/WebView.h"

namespace CrossPromo {

class AdWebView {
public:
    using Completion = std::function<void()>;
    static constexpr const char* TemplateFolder = "WebView";
    static constexpr const char* TemplateName = "AdWebView";
    static constexpr float FadeSeconds = 0.1f;

    AdWebView() = default;
    AdWebView(const AdWebView&) = delete;
    AdWebView& operator=(const AdWebView&) = delete;
    ~AdWebView() { DestroyWebView(); }

    Core::Event<> OnErrorReceived;
    Core::Event<> OnClosedWebView;
    Core::Event<> OnOpenStore;
    // The page finished with a status other than 200: it will never be shown.
    Core::Event<int> OnPageNotReady;

    // Nothing when a web view exists already; else one over the rectangle, without toolbar, back button or
    // scroll bars.
    void Create(const Engine::Ref<Engine::RectTransform>& referenceRectTransform);
    void SetSettings(const Engine::Ref<Engine::RectTransform>& rect, bool toolbar, bool backButton, bool verticalScroll,
                     bool horizontalScroll);
    void LoadFromFile(const std::string& path);
    // Before the page is ready the show waits for it.
    void Show(Completion completionHandler);
    void Hide(Completion completionHandler);
    void DestroyWebView();

    Engine::Ref<Engine::WebView> View() const { return cachedWebView; }
    bool IsShowReady() const { return isShowReady; }

private:
    void OnPageFinished(int statusCode, const std::string& url);
    void OnMessageReceived(const Engine::WebViewMessage& message);
    void OnPageErrorReceived(int code, const std::string& message);

    bool isShowReady = false;
    bool isShowInvoked = false;
    Completion cachedShowCompletionHandler;
    Engine::Ref<Engine::WebView> cachedWebView;
    Core::SubscriptionToken startedToken, finishedToken, errorToken, messageToken;
};

}  // namespace CrossPromo
