// The currency counters: following the player's money, counting to new values, and the flying icons of a gain;
// a picture of a money counter with its icons mid-flight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/audio/VibrationPlayer.h"
#include "game/flow/Services.h"
#include "game/presentation/TemplateElements.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/kit/CurrencyUpdatorVisual.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// A round gold coin with a darker rim.
Ref<Engine::Sprite> CoinSprite() {
    // The coin is drawn pixel by pixel, so the tests need no image asset.
    constexpr int Size = 64;
    auto texture = Engine::Object::Create<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Distance from the centre as a fraction of the radius, taken at the pixel's middle,
            // hence the added 0.5. Pixel (0, 0) is 31.5 away on both axes, about 44.5 / 32 = 1.39,
            // so it is transparent; pixel (32, 32) gives about 0.02 and is bright gold. The rim
            // covers 0.8 to 1.0.
            const float d = std::hypot(x + 0.5f - Size / 2.0f, y + 0.5f - Size / 2.0f) / (Size / 2.0f);
            const Color gold = d > 0.8f ? Color(0.8f, 0.55f, 0.1f, 1.0f) : Color(1.0f, 0.82f, 0.25f, 1.0f);
            texture->SetPixel(x, y, d > 1.0f ? Color(0, 0, 0, 0) : gold);
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

// Gives each test a canvas, player data with 100 money and a builder for a complete counter. Tests
// change the player's money and watch the counter follow, so the 100 set in the constructor is the
// starting number in their arithmetic.
class Counters : public UiTests::UiWorld {
protected:
    Counters() {
        InterfaceCanvas(540, 960, Color(0.93f, 0.84f, 0.72f, 1.0f));
        player = std::make_shared<PlayerDataService>();
        // The player data is registered and the vibration service built from it before a counter
        // can exist, as counters react to the player's money and ask for haptics when icons land.
        Services::SetPlayerData(player);
        Services::SetVibration(std::make_shared<VibrationService>(*player));
        player->SetMoney(100);
    }

    // A money counter in the top-right corner, with the coin icon it flies to and a coin to copy for the flight.
    Ref<CurrencyUpdatorVisual> MoneyCounter(bool animate = false) {
        auto panel = Rect(GameRoots::GuiRoot()->gameObject(), "MoneyPanel", Vector2(360, 120), Vector2(-220, -110),
                          Vector2(1, 1));
        panel->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(0.35f, 0.22f, 0.14f, 0.9f));
        auto icon = Rect(panel->gameObject(), "Icon", Vector2(90, 90), Vector2(-115, 0));
        icon->gameObject()->AddComponent<Engine::UI::Image>()->SetSprite(coin);
        auto label = Label(Rect(panel->gameObject(), "Value", Vector2(220, 100), Vector2(50, 0)), "", 64, Color::white);

        // The template stays inactive so that it is not seen as a stray coin. Its name matters:
        // copies are called "Coin(Clone)", which is what Coins() looks for.
        coinTemplate = Rect(GameRoots::GuiRoot()->gameObject(), "Coin", Vector2(80, 80))->gameObject();
        coinTemplate->AddComponent<Engine::UI::Image>()->SetSprite(coin);
        coinTemplate->SetActive(false);
        appear = Rect(GameRoots::GuiRoot()->gameObject(), "AppearRoot", Vector2::zero, Vector2(0, -150));

        // The panel is switched off before the counter is added and back on once its fields are
        // set, so that activation finds the label, roots and template in place and can write the
        // first value.
        panel->gameObject()->SetActive(false);
        auto counter = panel->gameObject()->AddComponent<CurrencyUpdatorVisual>();
        counter->currencyType = CurrencyType::Money;
        counter->currencyValueText = label;
        counter->isAnimateValue = animate;
        counter->isBouncing = true;
        counter->bounceRoot = panel->transform();
        counter->visualCurrencyAppearRoot = appear->transform();
        counter->flightRoot = icon->transform();
        counter->visualMoneyTemplate = coinTemplate;
        counter->countVisualMoney = 5;
        // 260 canvas units around the appear root, in the canvas's world units.
        counter->radiusAppearMoney = 260.0f * GameRoots::GuiRoot()->lossyScale().x;
        panel->gameObject()->SetActive(true);
        return counter;
    }
    // Reads the number the player would see, which can lag behind ActualValue(). std::stoi throws
    // if the label holds no number, so call it only after the counter has written its text.
    static int Shown(const Ref<CurrencyUpdator>& counter) { return std::stoi(counter->currencyValueText->text()); }
    // Counts direct children of the interface root by name, so it sees icons only while they hang
    // there. The comparison adds 1 for a match and 0 otherwise; the template, named "Coin", is not
    // counted.
    int Coins() const {
        int count = 0;
        for (const auto& child : GameRoots::GuiRoot()->GetChildren())
            count += child->gameObject()->name() == "Coin(Clone)";
        return count;
    }

    std::shared_ptr<PlayerDataService> player;
    // Initialised before the constructor body runs, so the sprite is ready for MoneyCounter(),
    // which uses it for both the panel's icon and the flying template.
    Ref<Engine::Sprite> coin = CoinSprite();
    Ref<GameObject> coinTemplate;
    Ref<Engine::RectTransform> appear;
};

// A loss has nothing to fly, yet OnFlightEnd is still raised, during SetMoney itself, so a caller
// waiting for the end is not left hanging. OnFlightStart must stay silent.
TEST_F(Counters, ALowerValueChangesTheLabelWithoutFlightAndEndsAtOnce) {
    auto counter = MoneyCounter();
    EXPECT_EQ(counter->currencyValueText->text(), "100");
    int ends = 0, starts = 0;
    counter->OnFlightEnd.Subscribe([&] { ++ends; });
    counter->OnFlightStart.Subscribe([&] { ++starts; });
    player->SetMoney(40);
    EXPECT_EQ(counter->currencyValueText->text(), "40");
    EXPECT_EQ(ends, 1);
    // Gives a delayed flight time to show itself before the two zero checks.
    UiTests::Seconds(1.0f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Counters, AGainFliesOneIconPerUnitWhenCountingByCurrencyElseTheSetCount) {
    // The gain is 112 - 100 = 12. Counting by currency gives 12 icons; otherwise the count set in
    // MoneyCounter(), 5, is used.
    for (bool byCurrency : {true, false}) {
        // The first pass leaves 112 behind, so the money goes back to 100 before the next counter
        // is built and reads it.
        player->SetMoney(100);
        auto counter = MoneyCounter();
        counter->isCountObjectsByCurrency = byCurrency;
        int starts = 0, ends = 0;
        counter->OnFlightStart.Subscribe([&] { ++starts; });
        counter->OnFlightEnd.Subscribe([&] { ++ends; });
        Engine::Haptics::Reset();

        player->SetMoney(112);
        EXPECT_EQ(Coins(), byCurrency ? 12 : 5);
        // The value and the label part ways during a flight: ActualValue() is 112 at once, while
        // the text keeps 100 until the icons arrive.
        EXPECT_EQ(counter->ActualValue(), 112);
        EXPECT_EQ(counter->currencyValueText->text(), "100") << "the label waits for the icons";
        UiTests::Seconds(0.05f);
        EXPECT_EQ(starts, 1);
        UiTests::Seconds(counter->appearDuration + counter->flightDuration);
        EXPECT_EQ(counter->currencyValueText->text(), "112");
        EXPECT_EQ(ends, 1);
        // One haptic for the whole gain, not one per icon.
        ASSERT_EQ(Engine::Haptics::requests().size(), 1u);
        EXPECT_EQ(Engine::Haptics::requests()[0].kind, Engine::HapticKind::LightImpact);
        EXPECT_EQ(Coins(), 0) << "each icon goes when it arrives";
        // Destroyed at once, so the old counter does not react to the next pass's SetMoney(100).
        // Its subscribers also refer to the counts declared in this pass, which end with it.
        Engine::Object::DestroyImmediate(counter->gameObject());
        // Puts the haptic player back to its starting state, as the second pass also expects
        // exactly one request.
        VibrationPlayer::ResetForTests();
    }
}

// Uses the plain counter without icons, so only the counting of the label is in play. The second
// argument of SetActualValue decides whether the number jumps at once (true) or may count.
TEST_F(Counters, ACountRetargetedHalfwayGoesOnFromTheNumberShown) {
    auto object = GameObject::Create("Counter");
    object->SetActive(false);
    auto counter = object->AddComponent<CurrencyUpdator>();
    counter->currencyType = CurrencyType::Money;
    counter->currencyValueText = Rect(GameRoots::GuiRoot()->gameObject(), "Label", Vector2(200, 80))
                                     ->gameObject()
                                     ->AddComponent<Engine::UI::Text>();
    counter->isAnimateValue = true;
    counter->animateDuration = 1.0f;
    object->SetActive(true);
    EXPECT_EQ(counter->currencyValueText->text(), "100");

    counter->SetActualValue(250, false);
    UiTests::Seconds(0.5f);
    // Half of the way from 100 to 250 is 175. The tolerance of 1 allows for frame timing and whole
    // numbers.
    EXPECT_NEAR(Shown(counter), 175, 1);
    counter->SetActualValue(300, false);
    EXPECT_EQ(counter->ActualValue(), 300);
    UiTests::Seconds(0.5f);
    // The new count starts at the 175 shown and takes a fresh full second: 175 + 125 / 2 = 237.5.
    // Starting over from 100 would show 200 here, and jumping to 250 first would show 275.
    EXPECT_NEAR(Shown(counter), 237, 1) << "175 on to 300, halfway";
    UiTests::Seconds(0.5f);
    EXPECT_EQ(counter->currencyValueText->text(), "300");

    // Value animation is still on for this counter, so the jump to 20 comes from the forced flag
    // alone.
    counter->SetActualValue(20, true);
    EXPECT_EQ(counter->currencyValueText->text(), "20") << "forced: at once";
}

// Three reasons to ignore a change are tried in turn: another currency, an inactive object and the
// reaction flag turned off.
TEST_F(Counters, OnlyItsOwnCurrencyWhileEnabledAndSetToReact) {
    auto counter = MoneyCounter();
    player->SetStars(7);
    EXPECT_EQ(counter->ActualValue(), 100);
    counter->gameObject()->SetActive(false);
    player->SetMoney(10);
    EXPECT_EQ(counter->ActualValue(), 100);
    // Enabling it again does not fetch the change it missed: the final check still finds 100,
    // neither the 10 set while it was off nor the 20 set after.
    counter->gameObject()->SetActive(true);
    counter->isReactOnChangeCurrency = false;
    player->SetMoney(20);
    EXPECT_EQ(counter->ActualValue(), 100);
}

TEST_F(Counters, PictureOfAMoneyCounterWithItsIconsMidFlight) {
    // A fixed seed makes the random spread of the icons the same on each run, so pictures can be
    // compared by eye.
    Engine::Random::InitState(7);
    auto counter = MoneyCounter();
    // Set after activation and still honoured, since the count is read when a gain arrives. The
    // gain is 60, but 12 icons fly.
    counter->countVisualMoney = 12;
    player->SetMoney(160);
    UiTests::Seconds(0.55f);  // the icons have spread and are a third of their way to the counter
    const auto& picture = Render();
    // The test fails if the picture cannot be written; its pixels are not compared with anything.
    ASSERT_TRUE(picture.WritePng((UiTests::PngFolder() / "money_counter_mid_flight.png").string()));
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(counter->currencyValueText->text(), "100");
}

}  // namespace
