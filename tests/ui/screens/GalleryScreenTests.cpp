// The gallery in the real game: open groups sharing one container before each locked group's separator and
// placeholders, the stars and greyed pictures, replaying a picture and closing; and every shipped item and
// regular picture has its icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/Data.h"
#include "tests/ui/screens/ResultMenuRig.h"
#include "ui/screens/GalleryScreen.h"

namespace {

using ResultMenuTests::ResultMenuRig;

// The tests read the gallery through its object tree. Column gives the rows under the grid's root,
// and PicturesIn gives the real pictures inside one of those rows.
class GalleryScreenFlow : public ResultMenuRig {
protected:
    Engine::Ref<GalleryScreen> Gallery() { return Screens().ShowScreen(ScreenType::Gallery).As<GalleryScreen>(); }
    // Children without a GalleryItem are skipped, so a locked group holding placeholders gives an
    // empty list although it has children.
    static std::vector<Engine::Ref<GalleryItem>> PicturesIn(const Engine::Ref<Engine::GameObject>& container) {
        std::vector<Engine::Ref<GalleryItem>> pictures;
        for (int i = 0; i < container->transform()->childCount(); ++i) {
            if (auto item = container->transform()->GetChild(i)->gameObject()->GetComponent<GalleryItem>()) {
                pictures.push_back(item);
            }
        }
        return pictures;
    }
    // The children of the grid's column, in order.
    static std::vector<Engine::Ref<Engine::GameObject>> Column(const Engine::Ref<GalleryScreen>& gallery) {
        std::vector<Engine::Ref<Engine::GameObject>> children;
        auto root = gallery->Controller()->itemsRoot;
        for (int i = 0; i < root->childCount(); ++i) children.push_back(root->GetChild(i)->gameObject());
        return children;
    }
    static int FilledStars(const Engine::Ref<GalleryItem>& item) {
        int shown = 0;
        // activeSelf is the star's own flag and ignores a hidden parent. A picture whose stars
        // root is off therefore counts 0 only if the stars themselves are off too.
        for (const auto& star : item->filledStars) shown += star->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(GalleryScreenFlow, OpenGroupsShareOneContainerAndALockedGroupShowsItsStarsAndPlaceholdersOnly) {
    // The number is the stars a level needs. With 10 stars Heart (0) and Tulip (10) are open,
    // since reaching the number exactly is enough, and the two levels at 20 form one locked group.
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 10), LevelTests::Level("Rosetta", 20),
               LevelTests::Level("Smile1", 20)});
    Player().SetStars(10);
    auto gallery = Gallery();
    auto column = Column(gallery);
    ASSERT_EQ(column.size(), 3u);
    // Items lists the containers without the separators, so it holds the first and third rows of
    // the column.
    EXPECT_EQ(gallery->Controller()->Items(), (std::vector<Engine::Ref<Engine::GameObject>>{column[0], column[2]}));
    auto open = PicturesIn(column[0]);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->Level()->surfacePictureType, SurfacePictureType::Heart);
    EXPECT_EQ(open[1]->Level()->surfacePictureType, SurfacePictureType::Tulip);
    auto separator = column[1]->GetComponent<GalleryLockGroupSeperate>();
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->needStarText->text(), "20");
    // One placeholder stands for each level of the locked group, here Rosetta and Smile1.
    EXPECT_EQ(column[2]->transform()->childCount(), 2);
    EXPECT_TRUE(PicturesIn(column[2]).empty());
    // Without a button a placeholder cannot start a locked level.
    EXPECT_FALSE(column[2]->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Button>());
}

TEST_F(GalleryScreenFlow, WithNoStarsOnlyTheFreeGroupIsOpen) {
    UseThreeGroups();
    Player().SetStars(0);
    auto column = Column(Gallery());
    ASSERT_EQ(column.size(), 5u);  // the shared container, then two separators with their groups
    EXPECT_EQ(PicturesIn(column[0]).size(), 1u);
    // The separators sit at the odd positions, each before its own group, and show what that group
    // needs: 3 stars, then 6.
    EXPECT_EQ(column[1]->GetComponent<GalleryLockGroupSeperate>()->needStarText->text(), "3");
    EXPECT_EQ(column[3]->GetComponent<GalleryLockGroupSeperate>()->needStarText->text(), "6");
}

TEST_F(GalleryScreenFlow, APictureShowsItsBestStarsEvenZeroAndOneNeverFinishedIsGreyWithoutStars) {
    // Heart stands here twice on purpose: the best score is kept by picture type, so both entries
    // must show the same 2 stars.
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 0), LevelTests::Level("Heart", 0),
               LevelTests::Level("Rosetta", 0)});
    Player().SetSurfaceMaxScore(SurfacePictureType::Heart, 1);
    Player().SetSurfaceMaxScore(SurfacePictureType::Heart, 2);
    // A score of 0 is still a finished level. It shows its stars root with no star filled, unlike
    // Rosetta, for which no score is stored at all.
    Player().SetSurfaceMaxScore(SurfacePictureType::Tulip, 0);
    auto pictures = PicturesIn(Column(Gallery())[0]);
    ASSERT_EQ(pictures.size(), 4u);
    const std::vector<int> stars = {2, 0, 2, 0};
    const std::vector<bool> finished = {true, true, true, false};
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FilledStars(pictures[i]), stars[i]);
        EXPECT_EQ(pictures[i]->starsRoot->activeSelf(), finished[i]);
        // The grey look is a material set on the icon. A finished picture has none, so the two
        // conditions are opposites.
        EXPECT_EQ(static_cast<bool>(pictures[i]->iconSurfaceLevel->material()), !finished[i]);
        EXPECT_EQ(pictures[i]->iconSurfaceLevel->sprite()->texture(),
                  Data::CoffeeSurface()->GetPictureIcon(pictures[i]->Level()->surfacePictureType));
    }
}

TEST_F(GalleryScreenFlow, PressingAPictureReplaysItsLevelFastFromTheGallery) {
    UseThreeGroups();
    Player().SetStars(3);
    rig.manager->SetGameState(GameStateType::Menu);
    auto gallery = Gallery();
    // Three stars open the second group as well, and its pictures join the free one in the shared
    // container, which puts Rosetta at index 2.
    auto rosetta = PicturesIn(Column(gallery)[0])[2];
    ASSERT_EQ(rosetta->Level()->surfacePictureType, SurfacePictureType::Rosetta);
    rosetta->LevelStartButton()->onClick().Invoke();
    // The level starts over several frames, so the rig runs until drawing begins; the checks below
    // would mean nothing before that.
    ASSERT_TRUE(rig.RunUntil(GameStateType::CoffeeDraw));
    EXPECT_FALSE(gallery);
    EXPECT_TRUE(Services::Level()->IsRunLevelFromGallery());
    EXPECT_EQ(Services::Level()->CurrentLevelInfo()->surfacePictureType, SurfacePictureType::Rosetta);
    // The replay goes from the gallery directly into the level, so no menu may be left active
    // beneath the drawing.
    EXPECT_FALSE(Screens().GetActiveScreen<BaseScreen>(ScreenType::Menu));
}

TEST_F(GalleryScreenFlow, ClosingOffersTheInterstitialAndHidesTheGallery) {
    auto gallery = Gallery();
    gallery->closeButton->onClick().Invoke();
    // The placement is recorded and the gallery closes on the same press, with no frame run in
    // between.
    EXPECT_EQ(rig.Placements(), std::vector<std::string>{"GalleryClose"});
    EXPECT_FALSE(gallery);
}

TEST_F(GalleryScreenFlow, EveryShippedItemAndRegularPictureHasItsIcon) {
    // This test reads the data as shipped and not a made-up level list, so an item added to a
    // sequence without its icon fails here under its enum name.
    auto collections = Data::Collections();
    for (CupType cup : collections->SequenceUnlockCups())
        EXPECT_TRUE(Data::Cup()->GetCupIcon(cup)) << Core::EnumName(cup);
    // The loop goes over pointers to the two lists, so neither list is copied and both kinds are
    // looked up in the same pitcher icons.
    for (const auto* pitchers :
         {&collections->SequenceUnlockPitchers(), &collections->SequenceUnlockChocolatePitchers()}) {
        for (PitcherType pitcher : *pitchers) {
            EXPECT_TRUE(Data::Pitchers()->GetPitcherIcon(pitcher)) << Core::EnumName(pitcher);
        }
    }
    for (SprinkleType sprinkle : collections->SequenceUnlockSprinkles()) {
        EXPECT_TRUE(Data::Sprinkle()->GetIcon(sprinkle)) << Core::EnumName(sprinkle);
    }
    for (const auto& level : Data::Levels()->Levels()) {
        // Bonus levels are left out because the rule covers regular pictures only.
        if (level->isBonus) continue;
        EXPECT_TRUE(Data::CoffeeSurface()->GetPictureIcon(level->surfacePictureType))
            << Core::EnumName(level->surfacePictureType);
    }
}

}  // namespace
