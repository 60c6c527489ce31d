// Dropdown options and value, and the list a tap opens from the template.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIQuery.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;

// A dropdown at x 10..90, y 70..90 whose template lists 20-pixel rows downwards from y 70.
class DropdownTest : public ::testing::Test, protected EventRig {
protected:
    DropdownTest() {
        auto face = ImageAt("Dropdown", 10, 70, 80, 20);
        auto label = Element("Label", face->rectTransform())->gameObject()->AddComponent<Text>();
        auto shape = Element("Template", face->rectTransform(), Vector2(0, 0), Vector2(1, 0));
        shape->SetPivot(Vector2(0.5f, 1));
        shape->SetSizeDelta(Vector2(0, 60));
        auto content = Element("Content", shape);
        content->SetPivot(Vector2(0.5f, 1));  // grows downwards as rows are added
        auto item = Element("Item", content, Vector2(0, 1), Vector2(1, 1));
        item->SetPivot(Vector2(0.5f, 1));
        item->SetSizeDelta(Vector2(0, 20));
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Toggle>();
        auto itemLabel = Element("Item Label", item)->gameObject()->AddComponent<Text>();
        shape->gameObject()->SetActive(false);

        dropdown = face->gameObject()->AddComponent<Dropdown>();
        dropdown->SetTemplate(shape);
        dropdown->SetCaptionText(label);
        dropdown->SetItemText(itemLabel);
        dropdown->AddOptions({"Latte", "Mocha", "Cortado"});
        dropdown->onValueChanged().AddListener([this](int value) { reported.push_back(value); });
    }

    Ref<Dropdown> dropdown;
    std::vector<int> reported;
};

TEST_F(DropdownTest, TheCaptionShowsTheChosenOption) {
    EXPECT_EQ(dropdown->captionText()->text(), "Latte");

    dropdown->SetValue(2);

    EXPECT_EQ(dropdown->captionText()->text(), "Cortado");
    EXPECT_EQ(reported, std::vector<int>{2});
}

TEST_F(DropdownTest, SettingAValueClampsItAndReportsOnlyChanges) {
    struct Case {
        int set, value;
        bool reported;
    };
    const Case cases[] = {{1, 1, true}, {1, 1, false}, {9, 2, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        reported.clear();
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->value(), c.value);
        EXPECT_EQ(reported.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(DropdownTest, WithoutOptionsTheValueStaysAtZero) {
    dropdown->SetValue(2);
    dropdown->ClearOptions();
    dropdown->SetValue(1);

    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText()->text(), "");
}

TEST_F(DropdownTest, ATapOpensTheListAndChoosingAnItemSetsTheValueAndClosesIt) {
    UIPointer::Tap({50, 80});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(UIQuery::TextOf("Canvas/Dropdown/Dropdown List/Content/Item 2: Cortado/Item Label"), "Cortado");
    EXPECT_TRUE(UIQuery::Find("Canvas/Dropdown/Dropdown List/Content/Item 0: Latte")->GetComponent<Toggle>()->isOn());

    UIPointer::Tap({50, 20});  // the third row

    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(dropdown->captionText()->text(), "Cortado");
}

TEST_F(DropdownTest, ATapBesideTheOpenListClosesItUnchanged) {
    UIPointer::Tap({50, 80});
    ASSERT_TRUE(dropdown->IsExpanded());

    UIPointer::Tap({170, 50});

    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(DropdownTest, WithoutATemplateItLogsAnErrorAndOpensNothing) {
    dropdown->SetTemplate({});
    LogCapture capture;

    dropdown->Show();

    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(capture.HasContaining(LogType::Error, "The dropdown template is not assigned."));
}

}  // namespace
