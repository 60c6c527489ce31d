// The engine's web view: a page over a reference rectangle that loads local files and reports its loading and
// the messages the page sends. It runs no script: the pages' messages come from WebViewDriver.
#pragma once

#include <functional>
#include <string>

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/webview/WebViewMessage.h"

namespace Engine {

class WebView final : public SceneComponent {
public:
    using Completion = std::function<void()>;

    // The view covers the reference rectangle (it is laid inside it).
    void SetReferenceRectTransform(const Ref<RectTransform>& reference);
    Ref<RectTransform> referenceRectTransform() const { return reference; }
    void SetShowToolbar(bool value) noexcept { toolbar = value; }
    bool showToolbar() const noexcept { return toolbar; }
    void SetBackButtonEnabled(bool value) noexcept { backButton = value; }
    bool backButtonEnabled() const noexcept { return backButton; }
    void SetVerticalScrollBarEnabled(bool value) noexcept { verticalScrollBar = value; }
    bool verticalScrollBarEnabled() const noexcept { return verticalScrollBar; }
    void SetHorizontalScrollBarEnabled(bool value) noexcept { horizontalScrollBar = value; }
    bool horizontalScrollBarEnabled() const noexcept { return horizontalScrollBar; }

    // OnPageStarted at once; at the next frame OnPageFinished(200) for a readable "file://" page, else
    // OnPageErrorReceived (-1100 for a missing file, -1004 for any other address: there is no network here).
    void Load(const std::string& url);
    void Stop();  // a pending load never ends
    void CleanCache() { ++cacheCleanings; }
    int CacheCleanings() const noexcept { return cacheCleanings; }
    const std::string& url() const noexcept { return address; }

    // Fades the page in or out over duration seconds of real time (at once without fade); the completion runs
    // when it has ended.
    void Show(bool fade, float duration, Completion completion);
    void Hide(bool fade, float duration, Completion completion);
    bool isVisible() const noexcept { return visible; }
    float alpha() const noexcept { return opacity; }

    Core::Event<WebView&, const std::string&> OnPageStarted;
    Core::Event<WebView&, int, const std::string&> OnPageFinished;
    Core::Event<WebView&, int, const std::string&> OnPageErrorReceived;
    Core::Event<WebView&, const WebViewMessage&> OnMessageReceived;
    // Asked when the page wants the view closed; the view is destroyed when the answer is true (or unset).
    std::function<bool(WebView&)> OnShouldClose;

protected:
    void Update() override;

private:
    friend class WebViewDriver;
    void Fade(float target, bool fade, float duration, Completion completion);
    void ApplyOpacity();

    Ref<RectTransform> reference;
    bool toolbar = true, backButton = true, verticalScrollBar = true, horizontalScrollBar = true;
    std::string address;
    bool loadPending = false;
    int cacheCleanings = 0;
    bool visible = false;
    float opacity = 0;
    float fadeFrom = 0, fadeTo = 0, fadeDuration = 0, fadeElapsed = 0;
    bool fading = false;
    Completion fadeCompletion;
};

// The pages' side, for tests and tools: what a page would do by itself.
class WebViewDriver {
public:
    WebViewDriver() = delete;
    static void SendPageMessage(WebView& view, const std::string& rawMessage);
    static void FinishPage(WebView& view, int statusCode);
    static void FailPage(WebView& view, int errorCode, const std::string& message);
    static void RequestClose(WebView& view);
};

}  // namespace Engine
