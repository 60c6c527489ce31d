// Toggles flipped by taps, their check marks, and the one-on rule of a group.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;

// The toggles are 40 x 20 with their corner at y 40, so one made at x is tapped at its middle, (x
// + 20, 50).
class ToggleTest : public ::testing::Test, protected EventRig {
protected:
    // A toggle at (x, 40) pixels, 40 x 20, with its check mark, recording each value it reports.
    Ref<Toggle> ToggleAt(const std::string& name, float x, std::vector<bool>* reported) {
        auto box = ImageAt(name, x, 40, 40, 20);
        auto mark = ImageAt("Checkmark", 10, 5, 20, 10, box->rectTransform());
        auto toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->SetGraphic(mark);
        // The listener keeps the pointer itself, so the caller's vector has to outlive the last
        // change of the toggle.
        toggle->onValueChanged().AddListener([reported](bool on) { reported->push_back(on); });
        return toggle;
    }
};

TEST_F(ToggleTest, EachTapFlipsItAndShowsTheCheckMarkWhileOn) {
    std::vector<bool> reported;
    auto toggle = ToggleAt("Sound", 20, &reported);
    EXPECT_FALSE(toggle->isOn());
    // Nothing was tapped yet: attaching the mark is enough to hide it while the toggle is off.
    EXPECT_FALSE(toggle->graphic()->enabled());

    UIPointer::Tap({40, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic()->enabled());
    UIPointer::Tap({40, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic()->enabled());

    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingWithoutNotifyChangesTheValueSilently) {
    std::vector<bool> reported;
    auto toggle = ToggleAt("Sound", 20, &reported);

    toggle->SetIsOnWithoutNotify(true);
    // The value is on already after the silent call, so this one changes nothing and must not
    // report either.
    toggle->SetIsOn(true);

    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(reported.empty());
}

TEST_F(ToggleTest, InAGroupOneMemberIsOnAndTappingIt) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        std::vector<int> taps;  // member indexes
        std::vector<bool> finallyOn;
    };
    // With nothing tapped the first member is on, though no code here switched it on: the group
    // does that when it starts. Two taps on member 1 first move the choice there; the second is
    // ignored, unless switching off is allowed, when it leaves the group with none on.
    const Case cases[] = {
        {"the first starts on", false, {}, {true, false, false}},
        {"a tap moves it", false, {2}, {false, false, true}},
        {"tapping the one on keeps it on", false, {1, 1}, {false, true, false}},
        {"switching off allowed", true, {1, 1}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto groupObject = At("Group", 0, 0, 200, 100);
        auto group = groupObject->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(c.allowSwitchOff);
        std::vector<bool> reported;
        std::vector<Ref<Toggle>> members;
        for (int i = 0; i < 3; ++i) {
            // The members stand 60 apart at x 20, 80 and 140, so their middles are 40, 100 and
            // 160, the points tapped below.
            members.push_back(ToggleAt("Member" + std::to_string(i), 20.0f + 60.0f * i, &reported));
            members.back()->transform()->SetParent(groupObject->transform(), false);
            members.back()->SetGroup(group);
        }
        Frame();  // the group starts

        for (int tap : c.taps) UIPointer::Tap({40.0f + 60.0f * tap, 50});

        for (int i = 0; i < 3; ++i) EXPECT_EQ(members[i]->isOn(), c.finallyOn[i]) << "member " << i;
        // At most one and not exactly one, because the last case ends with none.
        EXPECT_LE(group->ActiveToggles().size(), 1u);
        // Destroyed at once, as the next case puts its members at the same pixels and the old ones
        // would still be there to take the taps.
        Object::DestroyImmediate(groupObject);
    }
}

}  // namespace
