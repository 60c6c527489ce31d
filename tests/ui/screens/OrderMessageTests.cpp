// The order bubble: tinted for the level's theme, the picture or the bonus mark, its shrinking away, and the
// coffee service's preview picture it follows while shown.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "tests/gameplay/CupRig.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/OrderMessage.h"
#include "ui/screens/OrderMessageTemplate.h"

namespace {

// Makes a bubble from its registered template and feeds it orders through Initialize, whose
// effects are read at once; the shrinking needs the frame loop stepped by hand. The asset text is
// written before it is loaded, and the themes are set before a test initialises the bubble. Only
// the Second theme has an entry, so one test can see the tint and another what happens without
// one.
class Bubble : public ::testing::Test {
protected:
    void SetUp() override {
        // Tweens advance with the frame loop once attached; otherwise Hide would not finish,
        // however many steps are run.
        Engine::TweenManager::AttachToFrameLoop();
        OrderMessageTemplate::Register();
        content.WriteAsset<ThemesData>("Data/Themes/Data_Themes.json", R"({"themesSettings": {
            "Second": {"backgroundColor": {"r": 0.2, "g": 0.4, "b": 0.6}}}})");
        Data::SetThemes(Engine::Resources::Load<ThemesData>("Data/Themes/Data_Themes"));
        bubble = Engine::Instantiate(
            Engine::Resources::Load<Engine::GameObject>(Paths::Gui::OrderMessage)->GetComponent<OrderMessage>());
    }
    // Adding a half rounds to the nearest step count. Without it, 0.3 / 0.02 could come out just
    // under 15 as a float and be cut to 14.
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) Engine::FrameLoop::Step(0.02f);
    }

    GameplayTests::ContentWorld content;
    Engine::Ref<OrderMessage> bubble;
};

TEST_F(Bubble, ARegularOrderShowsThePictureOnTheThemesColour) {
    LevelInfo level;
    level.themeType = ThemeType::Second;
    bubble->Initialize(level);
    // The theme entry gives no alpha, and the colour still has to come out opaque.
    EXPECT_EQ(bubble->orderBack->color(), Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_TRUE(bubble->orderIcon->gameObject()->activeSelf());
    EXPECT_FALSE(bubble->bonusRoot->activeSelf());
}

TEST_F(Bubble, ABonusOrderShowsTheBonusMarkAndNoPicture) {
    LevelInfo level;
    level.isBonus = true;
    const Engine::Color before = bubble->orderBack->color();
    bubble->Initialize(level);  // the First theme has no entry here: the back keeps its colour
    EXPECT_TRUE(bubble->bonusRoot->activeSelf());
    EXPECT_FALSE(bubble->orderIcon->gameObject()->activeSelf());
    EXPECT_EQ(bubble->orderBack->color(), before);
}

TEST_F(Bubble, HidingShrinksItInFourTenthsOfASecondAndAnotherOrderBringsItBack) {
    const Engine::Vector3 scale = bubble->transform()->localScale();
    EXPECT_EQ(bubble->CachedScale(), scale);
    bool ended = false;
    // Hide returns the tween it starts, so a caller can wait for the end by attaching its own
    // action.
    bubble->Hide().OnComplete([&] { ended = true; });
    Seconds(0.3f);
    EXPECT_FALSE(ended);
    EXPECT_GT(bubble->transform()->localScale().x, 0.0f);
    // 15 + 6 steps of 0.02 s make 0.42 s, just past the end of the shrinking.
    Seconds(0.12f);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 0.0f);
    // The scale comes back from the cached value, because the current one is zero by now.
    bubble->Initialize(LevelInfo{});
    EXPECT_EQ(bubble->transform()->localScale(), scale);
}

}  // namespace

namespace {

// Uses a CupRig in place of the fixture above, because the preview needs a coffee service behind
// it.
TEST(BubbleOnTheCounter, ShowsTheCoffeeServicesPreviewAndFollowsItWhileShown) {
    GameplayTests::CupRig rig;
    OrderMessageTemplate::Register();
    auto bubble = Engine::Instantiate(
        Engine::Resources::Load<Engine::GameObject>(Paths::Gui::OrderMessage)->GetComponent<OrderMessage>());
    auto first = Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(4, 4));
    auto second = Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(4, 4));
    // Set before Initialize, which has to pick up a picture that is already there; the second one
    // arrives as a change.
    rig.coffee->SetCachedCurrentPreviewCup(first);
    bubble->Initialize(LevelInfo{});
    EXPECT_EQ(bubble->orderIcon->sprite(), first);
    rig.coffee->SetCachedCurrentPreviewCup(second);
    EXPECT_EQ(bubble->orderIcon->sprite(), second);
    bubble->gameObject()->SetActive(false);  // a hidden bubble no longer listens
    rig.coffee->SetCachedCurrentPreviewCup(first);
    EXPECT_EQ(bubble->orderIcon->sprite(), second);
}

}  // namespace
