// The UA menu arrangement with the tool widgets' templates and the colour-scheme loader registered, and an A/B
// service fake that keeps its assignment and test-URL switch in the key-value store, as the real one does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "devtools/colorschemes/ColorSchemeManager.h"
#include "devtools/colorschemes/ColorSchemeTemplates.h"
#include "devtools/uamenu/UaToolTemplates.h"
#include "engine/storage/PlayerPrefs.h"
#include "telemetry/abtest/AbTestServiceData.h"
#include "telemetry/abtest/manifest/AbTestManifestModel.h"
#include "tests/devtools/uamenu/MenuRig.h"
#include "tests/telemetry/abtest/StubAbTestService.h"

namespace UaMenuTests {

// Supplies what tests of the tool widgets need on top of the menu rig. The fake service hands out
// whatever a test puts in its public fields and records the choices made through it, while the
// test-URL switch and the chosen group's name go through PlayerPrefs, so code that reads the store
// directly sees them as well. The fixture registers templates after the base rig has cleared the
// old state.
class FakeAbTestService final : public AbTestTests::StubAbTestService {
public:
    bool ready = true;
    std::shared_ptr<AbTest::IAbTestManifestModel> remote;
    // Starts as an empty object, not null, so loading returns something even when a test sets
    // nothing.
    std::shared_ptr<Modules::AbTest::AbTestServiceData> stored = std::make_shared<Modules::AbTest::AbTestServiceData>();
    std::string chosenGroup;
    AbTest::Json chosenData;
    int resets = 0;

    bool IsReady() const override { return ready; }
    Core::Object GetTestData(const Core::Type*) override { return {}; }
    std::shared_ptr<AbTest::IAbTestManifestModel> RemoteManifestModel() const override { return remote; }
    std::shared_ptr<Modules::General::Abstraction::IAbTestServiceData> LoadServiceData() override { return stored; }
    // A missing key reads as 0, so the switch is off until someone stores 1.
    bool ShouldUseTestUrl() const override { return Engine::PlayerPrefs::GetInt("test_url_toggle_state", 0) == 1; }
    void SetShouldUseTestUrl(bool value) override {
        Engine::PlayerPrefs::SetInt("test_url_toggle_state", value ? 1 : 0);
    }
    // The manifest and the last argument are dropped; the group's name and data are what a test
    // can look at afterwards.
    void SetManifest(std::shared_ptr<AbTest::IAbTestManifestModel>, std::string groupName, AbTest::Json groupData,
                     std::optional<std::string>) override {
        chosenGroup = groupName;
        chosenData = groupData;
        Engine::PlayerPrefs::SetString("ab_service_data_storage", groupName);
    }
    void ResetAbTestData() override {
        ++resets;
        // This empties the whole store, so the test-URL switch goes back to off too. The chosen
        // group and data in the fields stay.
        Engine::PlayerPrefs::DeleteAll();
    }
};

class ToolRig : public MenuRig {
protected:
    ToolRig() {
        UaMenuTemplates::RegisterTools();
        // The manager is static and is reset before its assets are registered, and once more in
        // the destructor.
        ColorSchemes::ColorSchemeManager::ResetForTests();
        ColorSchemes::RegisterAssets();
    }
    ~ToolRig() override { ColorSchemes::ColorSchemeManager::ResetForTests(); }
};

}  // namespace UaMenuTests
