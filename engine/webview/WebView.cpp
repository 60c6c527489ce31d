// Loading, fading and the page's events of the web view.
#include "engine/webview/WebView.h"

#include <filesystem>

#include "engine/loop/Time.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
// Keeps a page's load and fade as pending state that Update carries out. Load and Fade record what
// is wanted; Update then raises the load's result and moves the opacity, which ApplyOpacity copies
// to the graphics. WebViewDriver ends a load from outside through the same pending flag.
constexpr std::string_view kFileScheme = "file://";
}

void WebView::SetReferenceRectTransform(const Ref<RectTransform>& value) {
    reference = value;
    // Clearing the reference leaves the view's parent and layout as they are.
    if (!reference) return;
    auto rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    rect->transform()->SetParent(reference->transform(), false);
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetSizeDelta(Vector2::zero);
    rect->SetAnchoredPosition(Vector2::zero);
}

// The address is stored before the event, so a handler reading url() sees the new one. A second
// Load before the first is settled replaces it, and only the later address gets a result.
void WebView::Load(const std::string& url) {
    address = url;
    loadPending = true;
    OnPageStarted.Raise(*this, url);
}

void WebView::Stop() { loadPending = false; }

void WebView::Show(bool fade, float duration, Completion completion) {
    visible = true;
    Fade(1, fade, duration, std::move(completion));
}

void WebView::Hide(bool fade, float duration, Completion completion) {
    // The view counts as visible until the fade ends. A Show in the meantime replaces this
    // completion, so visible stays true.
    Fade(0, fade, duration, [this, completion = std::move(completion)] {
        visible = false;
        if (completion) completion();
    });
}

// Starts from the present opacity, so reversing a fade midway does not jump. The completion of a
// fade still running is dropped uncalled.
void WebView::Fade(float target, bool fade, float duration, Completion completion) {
    fadeFrom = opacity;
    fadeTo = target;
    fadeDuration = fade ? duration : 0;
    fadeElapsed = 0;
    fadeCompletion = std::move(completion);
    fading = true;
    if (fadeDuration <= 0) Update();
}

void WebView::Update() {
    if (loadPending) {
        // Cleared before the events, so a handler can call Load again and have that load kept for
        // a later Update.
        loadPending = false;
        if (address.rfind(kFileScheme, 0) != 0) {
            OnPageErrorReceived.Raise(*this, -1004, "Could not connect to the server.");
        } else if (!std::filesystem::is_regular_file(address.substr(kFileScheme.size()))) {
            OnPageErrorReceived.Raise(*this, -1100, "The requested URL was not found on this server.");
        } else {
            OnPageFinished.Raise(*this, 200, address);
        }
    }
    if (!fading) return;
    fadeElapsed += Time::unscaledDeltaTime();
    // For a fade from 1 to 0 over 0.5 s, 0.125 s elapsed gives t = 0.25 and opacity 0.75. The cap
    // at 1 keeps a long frame from overshooting.
    const float t = fadeDuration <= 0 ? 1.0f : std::min(1.0f, fadeElapsed / fadeDuration);
    opacity = fadeFrom + (fadeTo - fadeFrom) * t;
    ApplyOpacity();
    if (t < 1.0f) return;
    fading = false;
    // The member is emptied and fading cleared before the call, so a completion may start another
    // fade without losing it.
    if (auto completion = std::exchange(fadeCompletion, {})) completion();
}

void WebView::ApplyOpacity() {
    for (const auto& graphic : gameObject()->GetComponents<UI::Graphic>()) {
        Color color = graphic->color();
        // Replaces the graphic's own alpha rather than scaling it.
        color.a = opacity;
        graphic->SetColor(color);
    }
}

void WebViewDriver::SendPageMessage(WebView& view, const std::string& rawMessage) {
    view.OnMessageReceived.Raise(view, WebViewMessage::Parse(rawMessage));
}

void WebViewDriver::FinishPage(WebView& view, int statusCode) {
    // Without this the next Update would report a second result for the same load.
    view.loadPending = false;
    view.OnPageFinished.Raise(view, statusCode, view.address);
}

void WebViewDriver::FailPage(WebView& view, int errorCode, const std::string& message) {
    view.loadPending = false;
    view.OnPageErrorReceived.Raise(view, errorCode, message);
}

void WebViewDriver::RequestClose(WebView& view) {
    const bool close = !view.OnShouldClose || view.OnShouldClose(view);
    if (close) Object::Destroy(view.gameObject());
}

}  // namespace Engine
