// The gallery of every regular level's picture, grouped by the stars they need; open groups show their pictures
// with the best stars, locked ones the stars they need. Built once when the screen is made.
#pragma once

#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/GalleryCollectionController.h"

class GalleryScreen : public BaseScreen {
public:
    static constexpr const char* ClosePlacement = "GalleryClose";

    GalleryScreen() = default;
    GalleryScreen(const GalleryScreen& original) : BaseScreen(original), closeButton(original.closeButton) {}

    // Set on the template.
    Engine::Ref<Engine::UI::Button> closeButton;

    // After the "GalleryClose" interstitial, whatever its answer: hides the gallery.
    void CloseButton_OnClick();

    Engine::Ref<GalleryCollectionController> Controller() const { return galleryCollectionController; }

    // The template at the screen path of Gallery.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<GalleryCollectionController> galleryCollectionController;
    Core::SubscriptionToken closeToken;
};
