// Pictures of the result screen at no and at three stars, the "new gallery pictures" window, the menu and the
// settings panel, rendered by an interface camera in the real game, for looking at.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/screens/ResultMenuRig.h"
#include "ui/screens/MenuScreen.h"

namespace {

using ResultMenuTests::ResultMenuRig;

class ResultMenuPictures : public ResultMenuRig {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        ResultMenuRig::SetUp();
        Engine::Screen::SetSize(Width, Height);
        auto eye = Engine::GameObject::Create("GuiCamera");
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color(0.62f, 0.5f, 0.4f, 1.0f));
        camera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24));
        auto gui = GameRoots::GuiRoot()->gameObject();
        auto canvas = gui->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Engine::Vector2(1080, 1920));
        scaler->SetMatchWidthOrHeight(0.0f);
        GameRoots::SetGuiCamera(camera);
    }
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        ResultMenuRig::TearDown();
    }

    void Picture(const std::string& name) {
        Engine::Canvas::ForceUpdateCanvases();
        camera->Render();
        ASSERT_TRUE(camera->targetTexture()->WritePng((UiTests::PngFolder() / name).string()));
    }

    Engine::Ref<Engine::Camera> camera;
};

TEST_F(ResultMenuPictures, TheResultAtNoStars) {
    Player().SetMoney(120);
    Open(0.1f);
    Seconds(3.0f);
    Picture("result_no_stars.png");
}

TEST_F(ResultMenuPictures, TheResultAtThreeStars) {
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 10)});
    Player().SetStars(2);  // the three stars stay below the next border
    Player().SetMoney(120);
    Open(0.95f);
    Seconds(4.0f);
    Picture("result_three_stars.png");
}

TEST_F(ResultMenuPictures, TheNewGalleryPicturesWindow) {
    UseThreeGroups();
    Player().SetStars(1);
    Open(0.95f);
    Seconds(7.0f);
    Picture("result_gallery_window.png");
}

TEST_F(ResultMenuPictures, TheMenuAndItsSettings) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 5);
    Player().SetMoney(900);
    Player().SetNewGalleryNotificationPicturesCount(2);
    Player().SetLastGiftToShow(CollectionsData::GiftType::Cup);
    rig.manager->SetGameState(GameStateType::Result);
    rig.manager->SetGameState(GameStateType::Menu);
    Seconds(1.0f);
    Picture("menu.png");
    Screens().GetActiveScreen<MenuScreen>(ScreenType::Menu)->SettingsButton_OnClick();
    Seconds(1.0f);
    Picture("settings.png");
}

}  // namespace
