// The collections shop, opened on one tab; the shelves come with the collections work, this screen only keeps
// the tab it was opened on.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ShopCollectionController.h"

class CollectionsScreen : public BaseScreen {
public:
    void Initialize(ShopCollectionController::TabType tab);

    ShopCollectionController::TabType Tab() const { return tab; }

    // The stand-in template at the screen path of Collections.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

private:
    ShopCollectionController::TabType tab = ShopCollectionController::TabType::None;
};
