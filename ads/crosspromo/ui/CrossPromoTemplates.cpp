// The interstitial screen's layout (a full-screen overlay over the game, 1080 x 1920 reference) and the web view.
#include "ads/crosspromo/ui/CrossPromoTemplates.h"

#include "ads/crosspromo/sources/InterstitialAdSource.h"
#include "ads/crosspromo/ui/AdWebView.h"
#include "ads/crosspromo/ui/InterstitialViewController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/webview/WebView.h"
#include "game/presentation/TemplateElements.h"

namespace CrossPromoTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Above every screen of the game, the loader included.
constexpr int kSortingOrder = 32000;

// Returns a rectangle that fills its parent: the lower anchor stays at (0, 0) and the upper one
// moves to (1, 1), so a size of zero means no margin on any side.
Ref<Engine::RectTransform> Stretch(const Ref<GameObject>& parent, std::string name) {
    auto rect = Rect(parent, std::move(name), Vector2::zero, Vector2::zero, Vector2::zero);
    rect->SetAnchorMax(Vector2(1, 1));
    return rect;
}

// The image and the button share one object, and the text is a stretched child, so the label
// follows the button's size.
Ref<Engine::UI::Button> TextButton(const Ref<GameObject>& parent, std::string name, Vector2 size, Vector2 position,
                                   Vector2 anchor, Color color, const std::string& text, int fontSize) {
    auto rect = Rect(parent, std::move(name), size, position, anchor);
    auto image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    auto button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    Label(Stretch(rect->gameObject(), "Text"), text, fontSize, Color::white);
    return button;
}

}  // namespace

// Assembles the screen and hands its parts to the controller's public fields. The children are
// added from back to front, since later siblings draw over earlier ones: background, video, tap
// overlay, end card, texts and buttons.
Ref<GameObject> BuildInterstitialView() {
    auto root = GameObject::Create("InterstitialView");
    // Stays inactive until every field is assigned: the controller's OnEnable skips buttons that
    // are not set, so enabling it earlier would leave them without listeners.
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    auto canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080, 1920));
    // Weighs width and height equally. A 1080 x 2400 screen has ratios of 1 and 1.25 to the
    // reference, and the scale lands between the two.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto view = root->AddComponent<CrossPromo::InterstitialViewController>();

    view->background = Stretch(root, "Background")->gameObject()->AddComponent<Engine::UI::Image>();
    view->background->SetColor(Color(0, 0, 0, 1));  // takes the raycasts, so the game below gets no touch

    auto video = Stretch(root, "Video")->gameObject();
    // The video picture itself takes no taps; the overlay added after it covers the screen and
    // receives them.
    video->AddComponent<Engine::UI::RawImage>()->SetRaycastTarget(false);
    auto videoFitter = video->AddComponent<Engine::UI::AspectRatioFitter>();
    // Keeps the whole video inside the screen at its own shape, with the background showing in
    // what is left over.
    videoFitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    video->AddComponent<Engine::VideoPlayer>();
    view->videoPlayer = video->AddComponent<CrossPromo::AdVideoPlayer>();
    auto overlay = Stretch(root, "VideoOverlay")->gameObject();
    // Zero alpha keeps the overlay invisible, yet the image still gives its button an area to be
    // tapped.
    overlay->AddComponent<Engine::UI::Image>()->SetColor(Color(0, 0, 0, 0));
    view->videoOverlayButton = overlay->AddComponent<Engine::UI::Button>();

    auto banner = Stretch(root, "EndCard")->gameObject();
    view->bannerImage = banner->AddComponent<Engine::UI::RawImage>();
    // The controller sets the ratio from the loaded picture. The store button sits on this same
    // object, so its tap area takes the picture's shape, and showing or hiding one shows or hides
    // the other.
    view->aspectFitter = banner->AddComponent<Engine::UI::AspectRatioFitter>();
    view->aspectFitter->SetAspectMode(Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    view->openStoreButton = banner->AddComponent<Engine::UI::Button>();

    // Positions below are offsets from these anchors: a y of -200 lies under the top edge, a y of
    // 200 above the bottom edge.
    const Vector2 top(0.5f, 1.0f);
    const Vector2 bottom(0.5f, 0.0f);
    // The shadow is the same label moved 4 units right and 4 down, added before the name so that
    // it lies behind it.
    view->appNameTextShadow =
        Label(Rect(root, "AppNameShadow", Vector2(900, 120), Vector2(4, -204), top), "", 64, Color(0, 0, 0, 1));
    view->appNameText = Label(Rect(root, "AppName", Vector2(900, 120), Vector2(0, -200), top), "", 64, Color::white);
    view->playButton = TextButton(root, "PlayButton", Vector2(560, 150), Vector2(0, 200), bottom,
                                  Color(0.24f, 0.7f, 0.3f, 1), "PLAY NOW", 60);
    view->warningText = Label(Rect(root, "Warning", Vector2(900, 60), Vector2(0, 60), bottom), "Advertisement", 32,
                              Color(1, 1, 1, 0.7f));

    const Vector2 topRight(1.0f, 1.0f);
    view->skipButton = TextButton(root, "SkipButton", Vector2(200, 90), Vector2(-130, -80), topRight,
                                  Color(0, 0, 0, 0.55f), "SKIP", 40);
    // Shares the top-right corner with skip, which is why ShowCloseButtonNow, PauseVideo and
    // ShowEndCard hide skip as they show close.
    view->closeButton =
        TextButton(root, "CloseButton", Vector2(110, 110), Vector2(-80, -80), topRight, Color(0, 0, 0, 0.55f), "X", 56);
    root->SetActive(true);
    return root;
}

// The WebView must sit on the root itself, because AdWebView::Create asks the instantiated object
// for it.
Ref<GameObject> BuildAdWebView() {
    auto root = GameObject::Create("AdWebView");
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    // The page's own backdrop; the web view fades it with the page.
    root->AddComponent<Engine::UI::Image>()->SetColor(Color(1, 1, 1, 0));
    root->AddComponent<Engine::WebView>();
    root->SetActive(true);
    return root;
}

// The keys are joined from the same constants the users of the templates refer to.
// AdWebView::Create builds its key in the same way, and with a differing key it would find no
// template and make no view.
void Register() {
    using CrossPromo::Sources::InterstitialAdSource;
    Engine::Resources::RegisterTemplate(
        std::string(InterstitialAdSource::TemplateFolder) + "/" + InterstitialAdSource::TemplateName,
        &BuildInterstitialView);
    Engine::Resources::RegisterTemplate(
        std::string(CrossPromo::AdWebView::TemplateFolder) + "/" + CrossPromo::AdWebView::TemplateName,
        &BuildAdWebView);
}

}  // namespace CrossPromoTemplates
