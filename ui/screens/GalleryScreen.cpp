// The gallery's building and its close button.
#include "ui/screens/GalleryScreen.h"

#include "game/flow/InterstitialStep.h"
#include "game/flow/Services.h"

void GalleryScreen::Awake() {
    galleryCollectionController = gameObject()->GetComponent<GalleryCollectionController>();
    auto player = Services::PlayerData();
    if (galleryCollectionController && player) galleryCollectionController->Initialize(player->Stars());
}

void GalleryScreen::OnEnable() {
    if (closeButton) closeToken = closeButton->onClick().AddListener([this] { CloseButton_OnClick(); });
}

void GalleryScreen::OnDisable() {
    if (closeButton) closeButton->onClick().RemoveListener(closeToken);
}

void GalleryScreen::CloseButton_OnClick() {
    AfterInterstitial(ClosePlacement, [] {
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gallery);
    });
}
