// The UA menu's values file ("ua_data.json") as the menu restores it when widgets are added: any file gives a menu
// (a value it cannot take stays as the code set it), and what a save then writes restores to itself and saves
// again to the same text.
#include <filesystem>
#include <memory>
#include <string>

#include "devtools/colorschemes/ColorSchemeTemplates.h"
#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/UaMenuTemplates.h"
#include "devtools/uamenu/ValueModels.h"
#include "devtools/uamenu/VectorModels.h"
#include "devtools/uamenu/WidgetsConfigStorage.h"
#include "engine/loop/Application.h"
#include "engine/objects/World.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"

namespace {

using namespace UaMenu::V2;

// One widget of every kind that keeps values, in a fixed order so each gets the same id on every menu.
void AddEveryWidget(DevContent& menu) {
    auto slider = std::make_shared<SliderModel>();
    slider->SetMax(10.0f);
    slider->SetValue(2.0f);
    menu.AddWidget(slider);
    auto tumbler = std::make_shared<TumblerModel>();
    menu.AddWidget(tumbler);
    auto text = std::make_shared<InputModel>();
    text->SetValue("text");
    menu.AddWidget(text);
    auto whole = std::make_shared<IntInputModel>();
    whole->SetValue(3);
    menu.AddWidget(whole);
    auto real = std::make_shared<FloatInputModel>();
    real->SetValue(0.5f);
    menu.AddWidget(real);
    auto dropdown = std::make_shared<DropdownModel>();
    dropdown->SetOptions({"a", "b", "c"});
    menu.AddWidget(dropdown);
    auto radio = std::make_shared<RadioModel>();
    radio->SetOptions({"a", "b"});
    menu.AddWidget(radio);
    auto toggle = std::make_shared<SwitchModel>();
    toggle->SetOptions({"x", "y"});
    menu.AddWidget(toggle);
    menu.AddWidget(std::make_shared<ColorModel>());
    menu.AddWidget(std::make_shared<Vector2Model>());
    menu.AddWidget(std::make_shared<Vector3Model>());
    menu.AddWidget(std::make_shared<TransformModel>());
    menu.AddWidget(std::make_shared<SeparatorModel>());
    menu.AddWidget(std::make_shared<WidgetGroupModel>());
    menu.AddWidget(std::make_shared<ButtonModel>());
    menu.AddWidget(std::make_shared<ColorSchemeModel>());
}

// A fresh menu restoring from the file as it now stands, saved back at once.
std::string RestoreAndSave() {
    // A clean world each time: the menus of earlier inputs would pile up and slow every later one.
    Engine::World::ResetForTests();
    DevContent::ResetForTests();
    WidgetsConfigStorage::ResetForTests();
    DevContent::SetIsSerializationEnabled(true);
    auto menu = DevContent::Instance();
    FUZZ_CHECK(menu);
    AddEveryWidget(*menu);
    menu->SaveData();
    return Fuzz::ReadFile(DevContent::UaDataPath());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Engine::Application::SetPersistentDataPath(Fuzz::ScratchFolder().string());
        UaMenuTemplates::Register();
        ColorSchemes::RegisterAssets();  // the colour-scheme widget's template
        return true;
    }();
    (void)ready;
    Fuzz::WriteFile(DevContent::UaDataPath(), Fuzz::Text(data, size));
    const std::string first = RestoreAndSave();
    const std::string second = RestoreAndSave();
    FUZZ_CHECK(second == first);
    return 0;
}
