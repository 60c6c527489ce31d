// The playable page's web view and its five events.
#include "ads/crosspromo/ui/AdWebView.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/text/Format.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace CrossPromo {

namespace {
// Wraps one engine web view built from a template and turns its callbacks into events for the
// owner. Create has to run before LoadFromFile, which does nothing without a view. A finish with
// status 200 makes the page showable, and a Show asked for earlier is held until then; other
// statuses and page errors are raised as events. Page messages are routed by their path.
// DestroyWebView drops the subscriptions and the view, after which Create can build a new one.
void Log(const std::string& message) { CrossPromoDebug::Log(CrossPromoDebug::Tags::WebView, message); }
}  // namespace

// The view is kept only if the template loads, instantiates and carries a WebView component;
// otherwise cachedWebView stays empty and LoadFromFile returns at once.
void AdWebView::Create(const Engine::Ref<Engine::RectTransform>& referenceRectTransform) {
    if (cachedWebView) return;
    auto original = Engine::Resources::Load<Engine::GameObject>(std::string(TemplateFolder) + "/" + TemplateName);
    auto object = original ? Engine::Instantiate(original) : Engine::Ref<Engine::GameObject>();
    cachedWebView = object ? object->GetComponent<Engine::WebView>() : Engine::Ref<Engine::WebView>();
    if (!cachedWebView) return;
    SetSettings(referenceRectTransform, false, false, false, false);
    auto& view = *cachedWebView;
    startedToken = view.OnPageStarted.Subscribe([](Engine::WebView& v, const std::string& url) {
        Log(Core::Format("{0} OnPageStarted: {1}", v.gameObject()->name(), url));
    });
    // The callback captures this, so its token is kept: DestroyWebView, which the destructor also
    // calls, unsubscribes it before this object is gone.
    finishedToken = view.OnPageFinished.Subscribe([this](Engine::WebView& v, int status, const std::string& url) {
        Log(Core::Format("{0} OnPageFinished [{1}]: {2}", v.gameObject()->name(), std::to_string(status), url));
        OnPageFinished(status, url);
    });
    errorToken = view.OnPageErrorReceived.Subscribe([this](Engine::WebView& v, int code, const std::string& message) {
        Log(Core::Format("{0} OnPageErrorReceived [{1}]: {2}", v.gameObject()->name(), std::to_string(code), message));
        OnPageErrorReceived(code, message);
    });
    messageToken = view.OnMessageReceived.Subscribe([this](Engine::WebView& v, const Engine::WebViewMessage& m) {
        std::string line = v.gameObject()->name() + " MessageReceived:\nRawMessage: " + m.RawMessage +
                           "\nScheme: " + m.Scheme + "\nPath: " + m.Path;
        for (const auto& [key, value] : m.Args) line += "\n" + Core::Format("Arg: {0}", key + "=" + value);
        Log(line);
        OnMessageReceived(m);
    });
    // A single assigned callback rather than a subscription, so there is no token and
    // DestroyWebView resets it with nullptr.
    view.OnShouldClose = [](Engine::WebView& v) {
        Log(v.gameObject()->name() + " OnShouldClose");
        return true;
    };
}

void AdWebView::SetSettings(const Engine::Ref<Engine::RectTransform>& rect, bool toolbar, bool backButton,
                            bool verticalScroll, bool horizontalScroll) {
    if (!cachedWebView) return;
    cachedWebView->SetReferenceRectTransform(rect);
    cachedWebView->SetShowToolbar(toolbar);
    cachedWebView->SetBackButtonEnabled(backButton);
    cachedWebView->SetVerticalScrollBarEnabled(verticalScroll);
    cachedWebView->SetHorizontalScrollBarEnabled(horizontalScroll);
}

void AdWebView::LoadFromFile(const std::string& path) {
    if (path.empty() || !cachedWebView) return;
    cachedWebView->Load("file://" + path);
}

// While the page is not ready the handler is only stored, and a second call replaces it, so just
// the last one runs when OnPageFinished performs the show.
void AdWebView::Show(Completion completionHandler) {
    if (!isShowReady) {
        isShowInvoked = true;
        cachedShowCompletionHandler = std::move(completionHandler);
        return;
    }
    if (cachedWebView) cachedWebView->Show(true, FadeSeconds, std::move(completionHandler));
}

void AdWebView::Hide(Completion completionHandler) {
    if (cachedWebView) cachedWebView->Hide(true, FadeSeconds, std::move(completionHandler));
}

// A status other than 200 leaves isShowReady as it was and a waiting Show unperformed; the owner
// learns of it through the event.
void AdWebView::OnPageFinished(int statusCode, const std::string&) {
    if (statusCode != 200) {
        OnPageNotReady.Raise(statusCode);
        return;
    }
    isShowReady = true;
    // The request is cleared as it is read, so a second finish with 200 does not show the view
    // again.
    if (!std::exchange(isShowInvoked, false)) return;
    auto completion = std::exchange(cachedShowCompletionHandler, {});
    // The stored handler may be empty, as after Show(nullptr), so it is tested before the call.
    cachedWebView->Show(true, FadeSeconds, [completion] {
        if (completion) completion();
    });
}

// Messages with another path raise no event; the callback in Create has logged them already.
void AdWebView::OnMessageReceived(const Engine::WebViewMessage& message) {
    if (message.Path == "close") {
        OnClosedWebView.Raise();
    } else if (message.Path == "open") {
        OnOpenStore.Raise();
    }
}

// Subscribers hear of the error while the view still exists; after the second call View() is
// empty.
void AdWebView::OnPageErrorReceived(int, const std::string&) {
    OnErrorReceived.Raise();
    DestroyWebView();
}

void AdWebView::DestroyWebView() {
    if (!cachedWebView) return;
    // Both flags go back, so a view created later must finish its own page before it can show.
    isShowReady = false;
    isShowInvoked = false;
    cachedWebView->Stop();
    cachedWebView->CleanCache();
    // The tokens belong to this view's events, so they are given back before the object is
    // destroyed and the reference emptied.
    cachedWebView->OnPageStarted.Unsubscribe(startedToken);
    cachedWebView->OnPageFinished.Unsubscribe(finishedToken);
    cachedWebView->OnPageErrorReceived.Unsubscribe(errorToken);
    cachedWebView->OnMessageReceived.Unsubscribe(messageToken);
    cachedWebView->OnShouldClose = nullptr;
    Engine::Object::Destroy(cachedWebView->gameObject());
    cachedWebView = {};
}

}  // namespace CrossPromo
