// The A/B-test group tool: its group list, choosing a group, the reset and the restart notice.
#include <gtest/gtest.h>

#include "devtools/uamenu/AbTestView.h"
#include "devtools/uamenu/Popup.h"
#include "tests/devtools/uamenu/ToolRig.h"

using namespace UaMenuTests;

namespace {

// A test prepares the fake service first, with Remote or its fields, and then calls Tool, which
// builds the menu, instantiates the tool and runs a frame. In that frame the tool fills its group
// list if the service is ready. Choosing an entry through GroupsModel passes the group's data to
// the service, rewrites PlayerPrefs and shows the restart notice in the menu's popup.
class AbTestViewTest : public ToolRig {
protected:
    // The tool in the menu, with the fake as its service, after one frame.
    Engine::Ref<AbTestView> Tool(std::shared_ptr<AbTestModel> model = std::make_shared<AbTestModel>()) {
        Menu();
        auto root = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("AbTestWidget"));
        auto tool = root->GetComponent<AbTestView>();
        // The fake has to be in place before Init and the first frame, so the tool never works
        // with another service.
        tool->abTestInstance = service;
        model->widgetInstance = tool;
        tool->Init(model);
        Frame();
        return tool;
    }
    void Remote(const char* json) {
        service->remote = AbTest::AbTestManifestModel::FromJson(AbTest::Json::parse(json));
    }

    std::shared_ptr<FakeAbTestService> service = std::make_shared<FakeAbTestService>();
};

}  // namespace

TEST_F(AbTestViewTest, WithoutARemoteManifestOnlyTheDefaultGroupIsOffered) {
    auto tool = Tool();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->GroupsInitialized());
    EXPECT_EQ(tool->GroupsModel()->Options(), std::vector<std::string>{"hardcoded"});
    EXPECT_EQ(tool->GroupsModel()->Label(), "Группа AB тестов");
    EXPECT_EQ(tool->ResetModel()->Button(), "Сбросить");
}

TEST_F(AbTestViewTest, AStoredGroupMissingFromTheManifestIsAppendedAndShownWithoutChoosingIt) {
    Remote(R"({"ab_test": {"percent": 100, "data": {"a": {}, "b": {}}}})");
    service->stored->SetManifestData(AbTest::Json::parse(R"({"ETag": "e1", "AbTestGroupName": "old"})"));
    auto tool = Tool();
    // The manifest's groups follow "hardcoded" in their own order and the unknown stored group
    // comes last, which puts "old" at position 3.
    EXPECT_EQ(tool->GroupsModel()->Options(), (std::vector<std::string>{"hardcoded", "a", "b", "old"}));
    EXPECT_EQ(tool->GroupsModel()->Value(), 3);
    EXPECT_TRUE(service->chosenGroup.empty()) << "restoring the value chooses nothing";
}

TEST_F(AbTestViewTest, TheListWaitsUntilTheServiceIsReady) {
    service->ready = false;
    auto tool = Tool();
    EXPECT_FALSE(tool->GroupsInitialized());
    service->ready = true;
    // Readiness is looked at again on a later frame, so the list appears without another Init.
    Frame();
    EXPECT_TRUE(tool->GroupsInitialized());
}

TEST_F(AbTestViewTest, ChoosingAGroupClearsEveryStoredValueButTheNewAssignmentAndTheTestUrlSwitch) {
    Remote(R"({"ab_test": {"percent": 100, "data": {"a": {"speed": 2}, "b": 5}}})");
    auto model = std::make_shared<AbTestModel>();
    int changed = 0;
    model->onGroupChanged = [&] { ++changed; };
    auto tool = Tool(model);
    tool->TestUrlModel()->SetValue(true);
    // Flipping the switch opened a notice of its own. It is closed here so that the group's notice
    // starts from a hidden popup.
    Menu()->popup->Hide();
    Engine::PlayerPrefs::SetString("progress", "level 12");

    // Position 1 is "a". The old values have to be cleared before the new assignment is written,
    // or the assignment would be lost with them.
    tool->GroupsModel()->SetValue(1);

    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("progress"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("ab_service_data_storage", ""), "a");
    EXPECT_TRUE(service->ShouldUseTestUrl());
    EXPECT_EQ(service->chosenData, AbTest::Json::parse(R"({"speed": 2})"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Menu()->popup->text->text(), AbTestView::RestartText);

    // Position 2 is "b", whose manifest entry is the number 5.
    tool->GroupsModel()->SetValue(2);
    EXPECT_TRUE(service->chosenData.is_null()) << "a group that is not an object has no data";
}

TEST_F(AbTestViewTest, ANoticeTheUserSilencedStaysHiddenForThatNoticeOnly) {
    auto tool = Tool();
    tool->TestUrlModel()->SetValue(true);
    Menu()->popup->dontShowTumbler->button->onClick().Invoke();  // "Больше не показывать"
    // Closed by hand, so the popup can be active below only if a new notice opens it.
    Menu()->popup->Hide();
    tool->TestUrlModel()->SetValue(false);
    EXPECT_FALSE(Menu()->popup->gameObject()->activeSelf());
    // The reset has a notice of its own, which the silenced one does not cover.
    tool->ResetModel()->onClick();
    EXPECT_TRUE(Menu()->popup->gameObject()->activeSelf());
    EXPECT_EQ(service->resets, 1);
}
