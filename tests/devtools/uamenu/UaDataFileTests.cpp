// The values file "ua_data.json": what is written, what is read back, and what is ignored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/loop/Debug.h"
#include "tests/devtools/uamenu/MenuRig.h"

namespace {

using namespace UaMenuTests;

// Writes a values file by hand, lets the menu read it, and compares the widget models or the
// file's text afterwards. Slider() gives a model with known starting values whose later changes
// land in the shared list of heard values, and Saved() gives the matching file text for the id
// widget_1, which the first unnamed widget receives. The file has to be in place before
// serialization is enabled, because enabling it is what reads the file.
class UaDataFile : public MenuRig {
protected:
    ~UaDataFile() override { Engine::Application::SetVersion("1.0"); }

    std::shared_ptr<SliderModel> Slider(float value) {
        auto slider = std::make_shared<SliderModel>();
        slider->SetLabel("From code");
        slider->SetMax(10.0f);
        slider->SetValue(value);
        // Attached after the value is set, so the starting value is not recorded and the list
        // holds later changes only.
        slider->onChange = [this](float v) { heard.push_back(v); };
        return slider;
    }
    // Without a version the key is left out altogether, which is a different case from a version
    // that does not match.
    static std::string Saved(float value, const char* version = nullptr) {
        nlohmann::ordered_json data;
        if (version) data["appVersion"] = version;
        data["widget_1"] = {{"Label", "From file"}, {"Min", 0}, {"Max", 10}, {"Value", value}, {"WholeNumbers", false}};
        return data.dump();
    }

    std::vector<float> heard;
};

TEST_F(UaDataFile, WithSerializationOffNothingIsReadOrWrittenButSaveWritesAnyway) {
    WriteData(Saved(7.0f));
    auto menu = Menu();
    auto slider = menu->AddWidget(Slider(2.0f));
    EXPECT_EQ(slider->Value(), 2.0f);
    menu->SetActive(true);
    menu->SetActive(false);
    // The slider holds 2 and the file says 7, so any write on closing would change the text.
    EXPECT_EQ(ReadData(), Saved(7.0f)) << "closing writes nothing";

    auto buttons = menu->AddSaveLoadButtons();
    EXPECT_EQ(buttons->id, "save_button");
    EXPECT_EQ(buttons->MainButton(), "Сохранить");
    EXPECT_EQ(buttons->SecondaryButton(), "Загрузить");
    // Called directly, as a tap on the save button would do. The value 2 found below replaces the
    // 7 written at the start.
    buttons->onMainButtonClick();
    const auto saved = nlohmann::ordered_json::parse(ReadData());
    EXPECT_EQ(saved.begin().key(), "appVersion");
    EXPECT_EQ(saved["appVersion"], "1.0");
    EXPECT_EQ(saved["widget_1"]["Value"], 2.0f);
    EXPECT_FALSE(saved.contains("save_button")) << "buttons are not serialized";
    // Saving goes through a temporary sibling, which must be gone after a successful save.
    EXPECT_FALSE(std::filesystem::exists(DataFile().string() + ".tmp"));
}

TEST_F(UaDataFile, RestoringGoesThroughThePropertyWritesAndReplacesTheCodesLabel) {
    WriteData(Saved(7.0f, "1.0"));
    DevContent::SetIsSerializationEnabled(true);
    auto slider = Menu()->AddWidget(Slider(2.0f));
    EXPECT_EQ(slider->Value(), 7.0f);
    EXPECT_EQ(slider->Label(), "From file");
    // The callback is heard once with 7, so code listening to the slider learns of the restored
    // value as it would of an edit.
    EXPECT_EQ(heard, std::vector<float>{7.0f});
}

TEST_F(UaDataFile, FilesOfAnotherVersionAreIgnoredAndFilesWithoutOneApply) {
    struct Case {
        std::string text;
        float expected;
    };
    // The application's version is 1.0. A file marked 0.9 is skipped and the code's 2 stays, an
    // unmarked file applies its 8, and an empty file counts as no data without an error.
    const Case cases[] = {{Saved(7.0f, "0.9"), 2.0f}, {Saved(8.0f), 8.0f}, {"", 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs a new menu; otherwise the data and the widget numbering of the case
        // before would carry over.
        DevContent::ResetForTests();
        WriteData(c.text);
        Engine::LogCapture log;
        DevContent::SetIsSerializationEnabled(true);
        auto slider = Menu()->AddWidget(Slider(2.0f));
        EXPECT_EQ(slider->Value(), c.expected);
        ASSERT_TRUE(Menu()->SerializedData());
        EXPECT_TRUE(log.Entries(Engine::LogType::Error).empty());
    }
}

TEST_F(UaDataFile, UnparsableOrUnreadableFilesAreMalformedAndIgnored) {
    for (bool directory : {false, true}) {
        SCOPED_TRACE(directory);
        DevContent::ResetForTests();
        // The path may hold a file or a directory from the round before, or nothing; this call
        // copes with all three.
        std::filesystem::remove_all(DataFile());
        if (directory) {
            // A directory under the file's name exists but cannot be read as a file, while the
            // other round has JSON that breaks off halfway.
            std::filesystem::create_directory(DataFile());
        } else {
            WriteData("{\"widget_1\": ");
        }
        Engine::LogCapture log;
        DevContent::SetIsSerializationEnabled(true);
        // The error is already there before the menu is first asked for.
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "UA data is malformed"));
        ASSERT_TRUE(Menu()->SerializedData());
        EXPECT_TRUE(Menu()->SerializedData()->empty());
    }
}

TEST_F(UaDataFile, AFailedWriteKeepsThePreviousFileAndSaysSoOnce) {
    WriteData(Saved(7.0f));
    std::filesystem::create_directory(DataFile().string() + ".tmp");  // the temporary sibling cannot be opened
    auto menu = Menu();
    menu->AddWidget(Slider(3.0f));
    Engine::LogCapture log;
    menu->SaveData();
    // The slider holds 3, so the unchanged 7 shows that the old file was not touched when the
    // temporary one could not be opened.
    EXPECT_EQ(ReadData(), Saved(7.0f));
    EXPECT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
}

TEST_F(UaDataFile, VectorsAndColoursAreWrittenAsObjectsAndReadBack) {
    auto menu = Menu();
    auto color = std::make_shared<ColorModel>();
    color->SetValue(Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    auto vector = std::make_shared<Vector3Model>();
    vector->SetValue(Engine::Vector3(1.5f, -2.0f, 3.0f));
    menu->AddWidget(color);
    menu->AddWidget(vector);
    menu->SaveData();
    const auto saved = nlohmann::ordered_json::parse(ReadData());
    // Alpha comes first in the written text. The chosen numbers are exact in binary, so the text
    // can be compared literally.
    EXPECT_EQ(saved["widget_1"]["Value"].dump(), R"({"a":1.0,"r":0.25,"g":0.5,"b":0.75})");
    EXPECT_EQ(saved["widget_2"]["Value"].dump(), R"({"x":1.5,"y":-2.0,"z":3.0})");

    // The models are changed in memory first, so the values found after loading can only come from
    // the file. Serialization is off here, and the explicit save and load work all the same.
    color->SetValue(Engine::Color(0, 0, 0, 1));
    vector->SetValue(Engine::Vector3(0, 0, 0));
    menu->LoadData();
    EXPECT_EQ(color->Value(), Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(vector->Value(), Engine::Vector3(1.5f, -2.0f, 3.0f));
}

TEST_F(UaDataFile, AMemberOfTheWrongTypeIsAWarningAndKeepsWhatCameBefore) {
    WriteData(R"({"widget_1": {"Label": "Restored", "Value": "not a number"}})");
    DevContent::SetIsSerializationEnabled(true);
    Engine::LogCapture log;
    auto slider = Menu()->AddWidget(Slider(2.0f));
    // The label stands before the bad value and is already applied when the wrong type is met,
    // while the slider keeps the 2 from the code.
    EXPECT_EQ(slider->Label(), "Restored");
    EXPECT_EQ(slider->Value(), 2.0f);
    EXPECT_EQ(log.Entries(Engine::LogType::Warning).size(), 1u);
}

}  // namespace
