// Handlers hold the view by handle: a view destroyed while a popup is open is not called back.
#include "devtools/uamenu/AbTestView.h"

#include <algorithm>

#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/Popup.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/ioc/Services.h"
#include "telemetry/abtest/AbTestService.h"

namespace UaMenu::V2 {

namespace {

// Builds a small settings form from three models, each tied to its view when that view is
// assigned, and passes the user's choices to the A/B test service. The group list starts with the
// default name alone, and TryBuildGroups fills it once the service is ready, being tried from
// Init, OnEnable and each Update until it succeeds. From then on a chosen group is looked up in
// the remote manifest and handed to the service together with the locally stored ETag. The three
// user actions end in ShowRestartNotice, which keeps one "don't show" flag for the URL switch and
// another for the groups.
template <class M, class V>
std::shared_ptr<M> Bound(std::shared_ptr<M> model, const Engine::Ref<V>& view) {
    // Without a view the model is still returned, so the rest of the form can use its value. The
    // caller keeps it in a field, as the control listeners hold their models only weakly.
    if (view) {
        model->widgetInstance = view;
        view->Init(model);
    }
    return model;
}

}  // namespace

std::shared_ptr<Modules::General::Abstraction::IAbTestService> AbTestView::Service() {
    // The result is cached, so a service assigned beforehand is used as it is. While both lookups
    // give null, the next call tries again.
    if (!abTestInstance)
        abTestInstance = Modules::General::Services::GetService<Modules::General::Abstraction::IAbTestService>();
    if (!abTestInstance) abTestInstance = Modules::AbTest::AbTestService::Instance();
    return abTestInstance;
}

void AbTestView::Init(const std::shared_ptr<WidgetModel>& model) {
    abTestModel = std::dynamic_pointer_cast<AbTestModel>(model);
    if (abTestModel) Bind(model);
    auto service = Service();
    auto self = Engine::Ref<AbTestView>(this);
    auto tumbler = std::make_shared<TumblerModel>();
    tumbler->SetLabel("Использовать тестовый URL");
    // The value is set before onChange is assigned, so showing the stored state cannot be taken
    // for a user's switch and raise the restart notice.
    tumbler->SetValue(service && service->ShouldUseTestUrl());
    tumbler->onChange = [self](bool state) {
        if (auto* view = self.Get()) view->OnTestUrlChanged(state);
    };
    testUrlModel = Bound(tumbler, testUrlTumbler);
    auto groups = std::make_shared<DropdownModel>();
    groups->SetLabel("Группа AB тестов");
    groups->SetOptions({service ? service->GetDefaultGroupName() : std::string()});
    groupsModel = Bound(groups, groupsDropdown);
    auto reset = std::make_shared<ButtonModel>();
    reset->SetLabel("Сбросить привязку");
    reset->SetButton("Сбросить");
    reset->onClick = [self] {
        if (auto* view = self.Get()) view->OnReset();
    };
    resetModel = Bound(reset, resetButton);
    // A service that is ready by now fills the list at once, without waiting for the next Update.
    TryBuildGroups();
}

void AbTestView::TryBuildGroups() {
    // Update calls this each frame, so the finished case leaves first. Before Init there is no
    // groupsModel to fill.
    if (groupsInitialized || !groupsModel) return;
    auto service = Service();
    if (!service || !service->IsReady()) return;
    // The default group has to stay at index 0, because OnGroupChosen looks for manifest data only
    // from index 1 on.
    std::vector<std::string> options{service->GetDefaultGroupName()};
    if (auto remote = service->RemoteManifestModel()) {
        if (auto test = remote->AbTest(); test && test->Data().is_object()) {
            for (const auto& [name, value] : test->Data().items()) options.push_back(name);
        }
    }
    groupsModel->SetOptions(options);
    try {
        auto stored = service->LoadServiceData();
        auto info = stored ? stored->GetManifestInfo() : nullptr;
        if (info) {
            localManifestETag = info->ETag();
            const std::string group = info->AbTestGroupName().value_or("");
            // A stored group that the remote manifest no longer lists is appended, so it can still
            // be shown as selected. With the default, A and B listed and C stored, the list grows
            // to four and index 3 is selected.
            auto found = std::find(options.begin(), options.end(), group);
            if (found == options.end()) {
                options.push_back(group);
                groupsModel->SetOptions(options);
                // The append may reallocate the vector and makes the old end iterator invalid, so
                // the position is taken anew.
                found = options.end() - 1;
            }
            groupsModel->SetValue(static_cast<int>(found - options.begin()));
        }
    } catch (const std::exception& failure) {
        Engine::Debug::LogException(failure);
        Engine::Debug::LogError("Failed to parse AB Test manifest.");
    }
    // The handler is attached only after the stored group has been selected. Attached earlier,
    // restoring the selection would run OnGroupChosen and wipe PlayerPrefs.
    auto self = Engine::Ref<AbTestView>(this);
    groupsModel->onIndexChange = [self](int index) {
        if (auto* view = self.Get()) view->OnGroupChosen(index);
    };
    // This is also reached after a caught exception, so a manifest that fails to parse is logged
    // once and not again on each frame.
    groupsInitialized = true;
}

void AbTestView::OnTestUrlChanged(bool state) {
    if (auto service = Service()) service->SetShouldUseTestUrl(state);
    ShowRestartNotice(&dontShowTestUrlNotification);
}

void AbTestView::OnGroupChosen(int index) {
    auto service = Service();
    if (!service) return;
    auto remote = service->RemoteManifestModel();
    const auto& options = groupsModel->Options();
    const std::string group = index >= 0 && index < static_cast<int>(options.size()) ? options[index] : "";
    ::AbTest::Json data;
    // Data stays empty for the default group at index 0 and for a group that the remote manifest
    // lacks, such as an appended stored one.
    if (index >= 1 && remote && remote->AbTest()) {
        const auto& groups = remote->AbTest()->Data();
        if (groups.is_object()) {
            auto member = groups.find(group);
            if (member != groups.end() && member->is_object()) data = *member;
        }
    }
    // The wipe comes before the service calls, so it cannot remove anything they save.
    Engine::PlayerPrefs::DeleteAll();
    service->SetManifest(remote, group, data, localManifestETag);
    // The URL switch is passed on again from the model, which still holds the user's choice after
    // the wipe.
    service->SetShouldUseTestUrl(testUrlModel && testUrlModel->Value());
    if (abTestModel && abTestModel->onGroupChanged) abTestModel->onGroupChanged();
    ShowRestartNotice(&dontShowGroupNotification);
}

void AbTestView::OnReset() {
    auto service = Service();
    if (!service) return;
    service->ResetAbTestData();
    service->SetShouldUseTestUrl(testUrlModel && testUrlModel->Value());
    if (abTestModel && abTestModel->onReset) abTestModel->onReset();
    ShowRestartNotice(nullptr);
}

void AbTestView::ShowRestartNotice(bool* dontShow) {
    // A null pointer means that the notice cannot be turned off, as for a reset.
    if (dontShow && *dontShow) return;
    auto menu = DevContent::Instance();
    auto popup = menu ? menu->popup : Engine::Ref<Popup>();
    if (!popup) return;
    if (!dontShow) {
        popup->Show(RestartText, nullptr);
        return;
    }
    popup->Show(RestartText, [self = Engine::Ref<AbTestView>(this), dontShow](bool state) {
        // dontShow points into this view, so the handle is checked before writing: the popup may
        // close after the view is gone.
        if (self) *dontShow = state;
    });
}

}  // namespace UaMenu::V2
