// The button behaviours: the delayed no-thanks button, press scaling by the scales data, the click haptic and the
// settings switches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/audio/VibrationPlayer.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/kit/ButtonNoThanks.h"
#include "ui/kit/ButtonScaleBehaviour.h"
#include "ui/kit/ButtonSoundBehaviour.h"
#include "ui/kit/SwitchableSettingButton.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Holds one default-built pointer event that the tests hand to the press, release and click
// handlers as it is. No test fills in its fields, so the handlers checked here must work from the
// call alone.
class Buttons : public UiTests::UiWorld {
protected:
    Engine::EventSystems::PointerEventData pointer;
};

// SetVisible(true) restarts the whole cycle whatever state the button is in: invisible and without
// input at once, then the delay, then a fade that is over within 0.2 s. Input comes back only at
// full alpha.
TEST_F(Buttons, NoThanksShownTwiceTurnsInvisibleAgainAndFadesInAfterTheFullDelay) {
    auto object = GameObject::Create("NoThanks");
    auto noThanks = object->AddComponent<ButtonNoThanks>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    noThanks->noThanksCanvasGroup = group;
    noThanks->noThanksButton = object->AddComponent<Engine::UI::Button>();
    const float delay = ButtonNoThanks::DefaultShowDelay;  // no level table loaded

    noThanks->SetVisible(true);
    // Stops inside the first fade, so the second SetVisible(true) has a non-zero alpha to clear.
    // Stopping before the delay ran out would let the zero check pass even if nothing were reset.
    UiTests::Seconds(delay + 0.1f);
    ASSERT_GT(group->alpha(), 0.0f);
    noThanks->SetVisible(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    // The delay is waited out in full again. Had the first call's timer carried on, the button
    // would already be visible here.
    UiTests::Seconds(delay);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    UiTests::Seconds(0.1f);
    EXPECT_GT(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    UiTests::Seconds(0.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());

    // The wait is longer than the delay and the fade together, so a show still pending after the
    // hide would have become visible by the check.
    noThanks->SetVisible(false);
    UiTests::Seconds(delay + 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(Buttons, NoThanksPassesItsClicksToTheListenersUntilTheyLeave) {
    auto object = GameObject::Create("NoThanks");
    auto noThanks = object->AddComponent<ButtonNoThanks>();
    auto button = object->AddComponent<Engine::UI::Button>();
    noThanks->noThanksButton = button;
    int clicks = 0;
    // One named delegate serves both calls, because RemoveListener has to be given the listener
    // that was added.
    const Core::Delegate<void()> listener([&] { ++clicks; });
    noThanks->AddListener(listener);
    button->onClick().Invoke();
    noThanks->RemoveListener(listener);
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

// Only the pointer-down entry is put into the data, so the press finds its scale and the release
// runs into the missing key.
TEST_F(Buttons, PressScalingFollowsTheScalesDataAndAMissingEntryNamesItsType) {
    auto scales = Engine::Object::Create<ScalesData>();
    auto down = Engine::Object::Create<ScaleData>();
    // The two components differ so that the check can tell where the depth comes from: (0.9, 0.8)
    // must end as (0.9, 0.8, 0.9), with z taken from x.
    down->scale = Engine::Vector2(0.9f, 0.8f);
    down->duration = 0.1f;
    down->ease = Engine::Ease::Linear;
    scales->scalesData[ScaleType::ButtonPointerDown] = down;
    Data::SetScales(scales);
    auto button = GameObject::Create("Button")->AddComponent<ButtonScaleBehaviour>();

    button->OnPointerDown(pointer);
    UiTests::Seconds(0.1f);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.8f, 0.9f));
    // A try block is used instead of a plain throw check because the message is compared too: it
    // has to name the missing scale type. FAIL() ends the test if the release returns normally.
    try {
        button->OnPointerUp(pointer);
        FAIL() << "no entry for the release";
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "The scales data has no entry for the scale type ButtonPointerUp.");
    }
    // The exception leaves the release handler before it touches the transform, so the pressed
    // scale stays.
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.8f, 0.9f)) << "the handler stopped";
}

TEST_F(Buttons, AClickSoundsAndGivesItsHaptic) {
    // The player data goes in first, because the next line dereferences it to build the vibration
    // service.
    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    Services::SetVibration(std::make_shared<VibrationService>(*Services::PlayerData()));
    // Clears what earlier code may have requested, so the count of one below belongs to this
    // click.
    Engine::Haptics::Reset();
    auto button = GameObject::Create("Button")->AddComponent<ButtonSoundBehaviour>();
    button->vibrationType = HapticType::MediumImpact;
    button->OnPointerClick(pointer);
    ASSERT_EQ(Engine::Haptics::requests().size(), 1u);
    EXPECT_EQ(Engine::Haptics::requests()[0].kind, Engine::HapticKind::MediumImpact);
    EXPECT_EQ(button->soundKey, "click");
}

// Pairs a kind of setting with a way to read its saved value. The reader is a plain function
// pointer, so the lambdas given for it cannot capture anything and have to go through Services.
struct SwitchCase {
    SettingButton::SettingButtonType type;
    bool (*read)();
};

class SettingSwitches : public Buttons, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingSwitches, EachKindFlipsItsLookAndWritesItsSavedSwitch) {
    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    Services::SetVibration(std::make_shared<VibrationService>(*Services::PlayerData()));
    Services::SetSound(std::make_shared<SoundService>(*Services::PlayerData()));
    // The expectations are all relative to this value, so the test holds whether a setting starts
    // on or off.
    const bool before = GetParam().read();
    // Adds the three flags as integers, giving the number of switches that are on. With all three
    // on, the click must take the sum from 3 to 2; a second switch turned off with it would give
    // 1.
    const auto switches = [] {
        auto player = Services::PlayerData();
        return player->IsVibrationEnabled() + player->IsSoundEnabled() + player->IsMusicEnabled();
    };
    const int switchesBefore = switches();

    auto object = GameObject::Create("Setting");
    // The object stays inactive until the kind and both roots are assigned, since the setting is
    // read and the roots are shown or hidden on activation, as the checks right after it require.
    object->SetActive(false);
    auto button = object->AddComponent<Engine::UI::Button>();
    auto setting = object->AddComponent<SwitchableSettingButton>();
    setting->settingButtonType = GetParam().type;
    setting->onRoot = GameObject::Create("On");
    setting->offRoot = GameObject::Create("Off");
    object->SetActive(true);
    EXPECT_EQ(setting->IsOn(), before);
    EXPECT_EQ(setting->onRoot->activeSelf(), before);
    EXPECT_EQ(setting->offRoot->activeSelf(), !before);

    // The click goes through the Button on the same object, which also proves that the component
    // subscribed to it by itself.
    button->onClick().Invoke();
    EXPECT_EQ(setting->IsOn(), !before);
    EXPECT_EQ(setting->onRoot->activeSelf(), !before);
    EXPECT_EQ(setting->offRoot->activeSelf(), before);
    EXPECT_EQ(GetParam().read(), !before);
    EXPECT_EQ(switches(), switchesBefore + (before ? -1 : 1)) << "only its own switch changed";
}

// Runs the test once per kind. Vibration is read from the vibration service, while sound and music
// are two separate flags of the sound service.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingSwitches,
                         ::testing::Values(SwitchCase{SettingButton::SettingButtonType::Vibration,
                                                      [] { return Services::Vibration()->IsVibrationEnabled(); }},
                                           SwitchCase{SettingButton::SettingButtonType::Sound,
                                                      [] { return Services::Sound()->IsSoundEnabled(); }},
                                           SwitchCase{SettingButton::SettingButtonType::Music,
                                                      [] { return Services::Sound()->IsMusicEnabled(); }}));

// No kind, no off root and no services are set here, so Click() has to cope without them. One
// click ends in the on state, which means the switch started off.
TEST_F(Buttons, ASwitchWithoutAKindOnlyFlipsItsOwnLook) {
    auto object = GameObject::Create("Setting");
    object->AddComponent<Engine::UI::Button>();
    auto setting = object->AddComponent<SwitchableSettingButton>();
    setting->onRoot = GameObject::Create("On");
    setting->Click();
    EXPECT_TRUE(setting->IsOn());
    EXPECT_TRUE(setting->onRoot->activeSelf());
}

}  // namespace
