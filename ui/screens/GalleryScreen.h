// The gallery of opened pictures; its pages come with the gallery work, for now it opens as its kind.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/screens/BaseScreen.h"

class GalleryScreen : public BaseScreen {
public:
    // The stand-in template at the screen path of Gallery.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
};
