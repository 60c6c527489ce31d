// Slider values: set in code (clamped, rounded), pressed or dragged along the track, and shown by fill and handle.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;

// A slider over x 50..150, y 40..60: a fill area and a handle area spanning it.
class SliderTest : public ::testing::Test, protected EventRig {
protected:
    SliderTest() {
        auto background = ImageAt("Slider", 50, 40, 100, 20);
        auto fillArea = Element("Fill Area", background->rectTransform());
        fill = Element("Fill", fillArea);
        fill->gameObject()->AddComponent<Image>();
        auto handleArea = Element("Handle Slide Area", background->rectTransform());
        // Both anchors lie on the left edge, so the handle's width comes from its size of 10
        // alone; the slider then places it by moving the anchors' x along the area.
        handle = Element("Handle", handleArea, Vector2(0, 0), Vector2(0, 1));
        handle->SetSizeDelta(Vector2(10, 0));
        handle->gameObject()->AddComponent<Image>();
        slider = background->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged().AddListener([this](float value) { reported.push_back(value); });
    }

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Ref<Slider> slider;
    std::vector<float> reported;
};

TEST_F(SliderTest, SettingTheValueClampsItAndRoundsWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, value;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 3, 1},   {0, 1, false, -2, 0},
        {0, 10, true, 2.6f, 3},      {0, 10, true, 11, 10}, {5, 10, false, 0, 5},
    };
    // One slider serves the whole table and keeps its settings, so mode and bounds are set anew
    // before the value that they clamp and round. For example 2.6 becomes 3 in whole numbers, and
    // 0 in the range 5 to 10 becomes 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetWholeNumbers(c.whole);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
}

TEST_F(SliderTest, AChangeIsReportedOnceAndShownByTheFillAndHandle) {
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValueWithoutNotify(0.75f);

    // The repeated 0.25 is no change, and the 0.75 was set silently, so one report remains. The
    // fill and handle must still show 0.75, since skipping the listeners does not skip the
    // picture.
    EXPECT_EQ(reported, std::vector<float>{0.25f});
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
}

TEST_F(SliderTest, APressOnTheTrackSetsTheValueThere) {
    struct Case {
        float x;
        bool whole;
        float value;
    };
    // The value is (x - 50) / 100 of the maximum: x 87 gives 0.37 * 10 = 3.7, which rounds to 4.
    const Case cases[] = {{50, false, 0}, {75, false, 0.25f}, {100, false, 0.5f}, {87, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        slider->SetMaxValue(c.whole ? 10.0f : 1.0f);
        slider->SetWholeNumbers(c.whole);
        // Starts at the far end, so that the tap has to change the value; at 0 the first case
        // would pass without a working press.
        slider->SetValue(c.whole ? 10.0f : 1.0f);
        UIPointer::Tap({c.x, 50});
        EXPECT_NEAR(slider->value(), c.value, 1e-4f);
    }
}

TEST_F(SliderTest, DraggingMovesTheValueAndStopsAtTheEnd) {
    // The press at 60 lands on the track beside the handle, which spans 45 to 55, and the value
    // follows the pointer to (130 - 50) / 100 = 0.8. The second drag leaves the track at 150 and
    // stays at 1.
    UIPointer::Drag({60, 50}, {130, 50});
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4f);

    UIPointer::Drag({130, 50}, {195, 50});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderTest, ANotInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    UIPointer::Drag({60, 50}, {130, 50});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

}  // namespace
