// The cross-promotion button shows the Android picture at its own size once its object is created.
#include <gtest/gtest.h>

#include "ads/crosspromo/ui/PlatformButton.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Engine::Object;

TEST(PlatformButton, TheImageShowsTheAndroidPictureAtItsNativeSize) {
    auto object = Engine::GameObject::Create("InstallButton");
    object->SetActive(false);  // as a template is filled before its object wakes
    auto image = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<Engine::UI::Button>();
    auto button = object->AddComponent<CrossPromo::PlatformButton>();
    button->androidSprite = Engine::Sprite::Create(Object::Create<Engine::Texture2D>(64, 32));
    button->iosSprite = Engine::Sprite::Create(Object::Create<Engine::Texture2D>(8, 8));
    image->rectTransform()->SetSizeDelta(Engine::Vector2(10, 10));

    object->SetActive(true);

    EXPECT_EQ(image->sprite(), button->androidSprite);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Engine::Vector2(64, 32));
}
