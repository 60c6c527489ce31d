// The text field: focus by tap or call, typing from the frame's input text, content types, and the end of editing.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;

// A field at x 20..120, y 40..60 with a label and a placeholder; its events are logged.
class InputFieldTest : public ::testing::Test, protected EventRig {
protected:
    InputFieldTest() {
        auto face = ImageAt("Field", 20, 40, 100, 20);
        auto label = Element("Text", face->rectTransform())->gameObject()->AddComponent<Text>();
        auto hint = Element("Placeholder", face->rectTransform())->gameObject()->AddComponent<Text>();
        hint->SetText("Your feedback");
        field = face->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged().AddListener([this](const std::string& text) { events.push_back("changed " + text); });
        field->onEndEdit().AddListener([this](const std::string& text) { events.push_back("end " + text); });
        field->onSelect().AddListener([this](const std::string&) { events.push_back("select"); });
        field->onDeselect().AddListener([this](const std::string&) { events.push_back("deselect"); });
    }

    static void Type(std::string_view text) {
        Input::InjectText(text);
        Frame();
    }

    Ref<InputField> field;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypedCharactersArriveOneChangeEach) {
    UIPointer::Tap({70, 50});
    ASSERT_TRUE(field->isFocused());

    Type("ab");
    Type("\b");

    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(field->textComponent()->text(), "a");
    EXPECT_EQ(events, (std::vector<std::string>{"select", "changed a", "changed ab", "changed a"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditing) {
    field->ActivateInputField();
    Type("hi\nignored");

    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "hi");
    EXPECT_EQ(events, (std::vector<std::string>{"select", "changed h", "changed hi", "end hi", "deselect"}));
    EXPECT_FALSE(eventSystem->currentSelectedGameObject());
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditing) {
    UIPointer::Tap({70, 50});
    Type("x");
    UIPointer::Tap({170, 50});

    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"select", "changed x", "end x", "deselect"}));
}

TEST_F(InputFieldTest, TextIsIgnoredWhileNotFocused) {
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, TheContentTypeAndLimitDecideWhichCharactersStay) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hi there!", "Hi there!"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2", "1.52"},
        {InputField::ContentType::Alphanumeric, 0, "a b_7", "ab7"},
        {InputField::ContentType::Standard, 3, "caf\xC3\xA9s", "caf"},
        {InputField::ContentType::Standard, 4, "caf\xC3\xA9s", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.text);
        field->DeactivateInputField();
    }
}

TEST_F(InputFieldTest, AListenerCanRefuseACharacterByPuttingTheTextBack) {
    std::string previous;
    field->onValueChanged().AddListener([&](const std::string& text) {
        if (text.find("  ") != std::string::npos) {
            field->SetText(previous);
        } else {
            previous = text;
        }
    });
    field->ActivateInputField();

    Type("a  b");

    EXPECT_EQ(field->text(), "a b");
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    EXPECT_TRUE(field->placeholder()->enabled());
    field->SetText("hello");
    EXPECT_FALSE(field->placeholder()->enabled());
    field->SetText("");
    EXPECT_TRUE(field->placeholder()->enabled());
}

}  // namespace
