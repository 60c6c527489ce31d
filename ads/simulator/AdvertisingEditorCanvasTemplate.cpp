// Building the simulator screen: a top-most canvas with the banner rectangle and the full-screen placeholder.
#include "ads/simulator/AdvertisingEditorCanvasTemplate.h"

#include <string>

#include "ads/simulator/AdvertisingEditorCanvas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "game/presentation/TemplateElements.h"

namespace AdvertisingEditorCanvasTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Modules::Advertising::AdvertisingEditorCanvas;
using TemplateElements::Label;
using TemplateElements::Rect;

// Builds the simulator screen in code and registers it under a template path. Build creates the
// root canvas, hangs the banner and the full-screen placeholder under it, and then adds an
// AdvertisingEditorCanvas component whose public references are filled with the objects just made.
// Build also loads the event system template by path, so that path has to be registered by the
// time Build runs; Register puts it first.
constexpr int SortingOrder = 32000;  // above every screen of the game

// Anchors at opposite corners with a zero size make the child cover its parent, so a label inside
// the 140 by 140 close button gets the button's full area.
Ref<Engine::RectTransform> Stretched(const Ref<GameObject>& parent, std::string name) {
    auto rect = Rect(parent, std::move(name), Vector2::zero);
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    return rect;
}

Ref<GameObject> BuildEventSystem() {
    auto root = GameObject::Create("EventSystem");
    root->AddComponent<Engine::EventSystems::EventSystem>();
    return root;
}

}  // namespace

Ref<GameObject> Build() {
    auto root = GameObject::Create("AdvertisingEditorCanvas");
    auto canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);

    // This size is only a starting value: BannerView::Show sets the anchors, offsets and size
    // again from the settings.
    auto banner = Rect(root, "BannerView", Vector2(320.0f, 50.0f));
    banner->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(0.2f, 0.45f, 0.85f, 1.0f));
    auto bannerText = Label(Stretched(banner->gameObject(), "Text"), "", 36, Color::white);
    // The view sits on the banner's own object because it shows and hides itself by switching that
    // object's active flag.
    auto bannerView = banner->gameObject()->AddComponent<Modules::Advertising::BannerView>();
    bannerView->viewRect = banner;
    bannerView->viewText = bannerText;

    // The title, timer, placement text and close button are all children of this object, so
    // deactivating it takes them off the screen together.
    auto fullScreen = Stretched(root, "FullScreenAdView")->gameObject();
    fullScreen->AddComponent<Engine::UI::Image>()->SetColor(Color(0.1f, 0.1f, 0.12f, 0.95f));
    auto title = Label(Rect(fullScreen, "Text", Vector2(900.0f, 160.0f), Vector2(0.0f, 120.0f)), "", 96, Color::white);
    auto timer =
        Label(Rect(fullScreen, "Timer", Vector2(300.0f, 140.0f), Vector2(0.0f, -80.0f)), "", 110, Color::white);
    auto placement =
        Label(Rect(fullScreen, "Placement", Vector2(900.0f, 90.0f), Vector2(0.0f, -220.0f)), "", 48, Color::white);
    auto close =
        Rect(fullScreen, "CloseButton", Vector2(140.0f, 140.0f), Vector2(-100.0f, -100.0f), Vector2(1.0f, 1.0f));
    close->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(0.85f, 0.25f, 0.2f, 1.0f));
    auto button = close->gameObject()->AddComponent<Engine::UI::Button>();
    Label(Stretched(close->gameObject(), "Label"), "X", 80, Color::white);

    // The references are assigned after AddComponent returns, so code that needs them has to run
    // later than that call.
    auto component = root->AddComponent<AdvertisingEditorCanvas>();
    component->closeButton = button;
    component->bannerView = bannerView;
    component->fullScreenAdView = fullScreen;
    component->fullScreenAdText = title;
    component->timerText = timer;
    component->placementText = placement;
    // This is a reference to the template, not a child of the screen.
    component->eventSystemTemplate = Engine::Resources::Load<GameObject>(EventSystemPath);
    component->canvasScaler = scaler;
    return root;
}

void Register() {
    Engine::Resources::RegisterTemplate(EventSystemPath, &BuildEventSystem);
    Engine::Resources::RegisterTemplate(AdvertisingEditorCanvas::TemplatePath, &Build);
}

}  // namespace AdvertisingEditorCanvasTemplate
