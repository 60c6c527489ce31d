// Building the loader and fade overlays.
#include "ui/screens/StartUpOverlays.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace StartUpOverlays {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// Both overlays start from this canvas root. It is given no parent, so an overlay does not depend
// on any screen's object, and the sorting order passed in decides what it covers.
Ref<GameObject> OverlayCanvas(std::string name, int sortingOrder) {
    auto root = GameObject::Create(std::move(name));
    auto canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

// Parents the new rect without keeping its world placement, so the anchors and sizes the callers
// set afterwards are relative to the parent.
Ref<Engine::RectTransform> Child(const Ref<GameObject>& parent, std::string name) {
    auto rect = GameObject::Create(std::move(name))->AddComponent<Engine::RectTransform>();
    rect->transform()->SetParent(parent->transform(), false);
    return rect;
}

// A centred image whose size follows its layout element's preferred size.
Ref<Engine::UI::RawImage> SizedImage(const Ref<GameObject>& parent, std::string name,
                                     Ref<Engine::UI::LayoutElement>& layout) {
    auto rect = Child(parent, std::move(name));
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    // Both anchors share one point, so the size delta is the size itself: the image has no extent
    // until the fitter applies a preferred size.
    rect->SetSizeDelta(Vector2::zero);
    auto object = rect->gameObject();
    auto image = object->AddComponent<Engine::UI::RawImage>();
    image->SetRaycastTarget(true);  // the loader keeps touches off the game while it shows
    // Handed back through the reference parameter, because the caller needs the element as well as
    // the image to control the size.
    layout = object->AddComponent<Engine::UI::LayoutElement>();
    auto fitter = object->AddComponent<Engine::UI::ContentSizeFitter>();
    // Both axes must follow the preferred size; an axis left unfitted would stay at zero and the
    // image would not be visible.
    fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    return image;
}

}  // namespace

// Creates the back before the splash, since later siblings draw over earlier ones. No texture or
// preferred size is set here; the builder only creates the parts and connects them to the
// LoaderScreen on the root.
Ref<LoaderScreen> BuildLoader() {
    auto root = OverlayCanvas("Loader", LoaderSortingOrder);
    Ref<Engine::UI::LayoutElement> backLayout;
    Ref<Engine::UI::LayoutElement> splashLayout;
    auto back = SizedImage(root, "Back", backLayout);
    auto splash = SizedImage(root, "Splash", splashLayout);
    auto loader = root->AddComponent<LoaderScreen>();
    // Each image goes with the layout element of its own object; crossing the pairs would make one
    // image's size drive the other.
    loader->backImage = back;
    loader->backLayoutElement = backLayout;
    loader->loaderImage = splash;
    loader->loaderLayoutElement = splashLayout;
    return loader;
}

Ref<Engine::UI::Image> BuildFadeImage() {
    auto root = OverlayCanvas("Fade", FadeSortingOrder);
    auto rect = Child(root, "FadeImage");
    // Anchors at opposite corners make the size delta a difference from the parent's size, so zero
    // here means exactly the full canvas at any resolution, unlike in SizedImage.
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Vector2::zero);
    auto image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    // The colour is already black, so a fade has only the alpha to change.
    image->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Even at zero alpha an image can catch touches, and this one covers every screen below it.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace StartUpOverlays
