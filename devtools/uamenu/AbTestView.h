// The UA menu's A/B-test group tool: the test-URL switch, the group list (the default group, the remote
// manifest's groups and the stored one) and the reset button. A new group or a reset clears the whole key-value
// store and takes effect at the next start, which a popup says (unless the user asked not to see it again).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "devtools/uamenu/ButtonModels.h"
#include "devtools/uamenu/ChoiceModels.h"
#include "devtools/uamenu/ControlViews.h"
#include "devtools/uamenu/GroupModels.h"
#include "devtools/uamenu/ValueModels.h"
#include "telemetry/abtest/IAbTestService.h"

namespace UaMenu::V2 {

class AbTestView final : public WidgetView {
public:
    static constexpr const char* RestartText = "Перезапустите приложение, чтобы изменения вступили в силу";

    Engine::Ref<TumblerView> testUrlTumbler;
    Engine::Ref<DropdownView> groupsDropdown;
    Engine::Ref<ButtonView> resetButton;
    // The service used; found on first need (the container's, else the A/B service's own instance) unless set.
    std::shared_ptr<Modules::General::Abstraction::IAbTestService> abTestInstance;

    // Builds the three controls whatever the model; keeps the model when it is an AbTestModel.
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    std::shared_ptr<Modules::General::Abstraction::IAbTestService> Service();

    bool GroupsInitialized() const { return groupsInitialized; }
    const std::shared_ptr<DropdownModel>& GroupsModel() const { return groupsModel; }
    const std::shared_ptr<TumblerModel>& TestUrlModel() const { return testUrlModel; }
    const std::shared_ptr<ButtonModel>& ResetModel() const { return resetModel; }

protected:
    void OnEnable() override { TryBuildGroups(); }
    void Update() override { TryBuildGroups(); }

private:
    void TryBuildGroups();
    void OnTestUrlChanged(bool state);
    void OnGroupChosen(int index);
    void OnReset();
    // The restart notice, unless dontShow; the popup's switch at closing becomes dontShow.
    void ShowRestartNotice(bool* dontShow);

    std::shared_ptr<TumblerModel> testUrlModel;
    std::shared_ptr<DropdownModel> groupsModel;
    std::shared_ptr<ButtonModel> resetModel;
    bool groupsInitialized = false;
    std::optional<std::string> localManifestETag;
    bool dontShowTestUrlNotification = false;
    bool dontShowGroupNotification = false;
    std::shared_ptr<AbTestModel> abTestModel;
};

}  // namespace UaMenu::V2
