// Pictures of the chest room after three openings, with its reward panel and once the prize is collected, and of
// the single chest closed with its hint bubble and opened, rendered by an interface camera in the real game.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/ResultMenuPictureRig.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/SingleChestScreen.h"

namespace {

using ResultMenuTests::ResultMenuPictures;

TEST_F(ResultMenuPictures, TheChestRoomAfterThreeOpenings) {
    rig.manager->SetGameState(GameStateType::Result);
    Player().SetMoney(340);
    Player().SetKeys(3);
    auto room = Screens().ShowScreen(ScreenType::ChestsRoom).As<ChestsScreen>();
    room->Initialize(CollectionsData::GiftType::Pitcher);
    Seconds(1.6f);
    Picture("chests_room_start.png");
    for (int chest : {0, 4, 8}) room->_chests[static_cast<size_t>(chest)]->Button()->onClick().Invoke();
    Seconds(2.3f);
    Picture("chests_room_reward.png");
    room->_get->onClick().Invoke();
    Seconds(2.0f);
    Picture("chests_room_three_open.png");
}

TEST_F(ResultMenuPictures, TheSingleChestClosedAndOpened) {
    SingleChestScreen::RegisterTemplate();
    Engine::PlayerPrefs::DeleteKey(SingleChestScreen::BubbleShownKey);
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 2);
    rig.manager->SetGameState(GameStateType::Menu);
    auto chest = Screens().ShowScreen(ScreenType::SingleChest).As<SingleChestScreen>();
    chest->Init(false);
    Seconds(1.5f);
    Picture("single_chest.png");
    chest->OpenChest();
    Seconds(2.5f);
    Picture("single_chest_open.png");
}

}  // namespace
