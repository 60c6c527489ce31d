// The gallery's stand-in template, whose close button returns to the screen below.
#include "ui/screens/GalleryScreen.h"

#include "game/flow/Services.h"
#include "ui/screens/ResultMenuTemplates.h"

Engine::Ref<Engine::GameObject> GalleryScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::StandInScreen("Gui_Screens_gallery", "GALLERY", [] {
        if (auto screens = Services::Screen()) screens->HideScreen(ScreenType::Gallery);
    });
    root->AddComponent<GalleryScreen>();
    return root;
}
