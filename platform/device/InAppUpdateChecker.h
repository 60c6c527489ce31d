// The update prompt: compares the installed version with the store page's and the remote minimum, and holds
// start-up on a native dialog while an update is due.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/events/Delegate.h"
#include "core/tasks/Task.h"
#include "framework/helpers/ExtendedVersion.h"
#include "framework/initialization/IInitializableService.h"
#include "platform/device/IInAppUpdateChecker.h"
#include "platform/device/InAppUpdateAbTestData.h"

namespace Modules::General {

// Made with std::make_shared; main thread. The dialog's buttons are clicked on the Java library's thread and
// handled on the main thread at the scheduler's next tick. A forced dialog holds start-up for good; a soft one
// until "Remind later", and is shown at most once every SoftUpdateCooldown days. Whatever fails along the way
// (no store host, no store page, a version that does not parse, a dialog that cannot be shown) is logged and
// start-up goes on.
class InAppUpdateChecker final : public Abstraction::IInAppUpdateChecker,
                                 public InitializationQueue::IInitializableService,
                                 public std::enable_shared_from_this<InAppUpdateChecker> {
public:
    static constexpr const char* LastSoftUpdateDateKey = "lastSoftUpdateDate";
    static constexpr const char* HeaderText = "Update your app";
    static constexpr const char* MessageText = "Please update your app to enjoy latest features!";
    static constexpr const char* UpdateButtonText = "Update now";
    static constexpr const char* SkipButtonText = "Remind later";
    static constexpr const char* VersionPattern = R"(\d{1,3}\.\d{1,3}\.\d{1,3})";
    static constexpr const char* VersionSearchFormat = R"(\[\[\["{0}"\]\])";
    static constexpr int SoftUpdateCooldown = 7;  // days
    static constexpr const char* AppInfoPath = "/store/apps/details";
    static constexpr int StoreRequestTimeoutSeconds = 15;
    static constexpr int StorePollMilliseconds = 250;

    // The store's app-details page of TargetSettings' application id, with "hl=en" (read) or without (opened);
    // "" while DeviceServicesSettings' StoreHost is empty.
    static std::string AppInfoUrl();
    static std::string AppUpdateUrl();
    // VersionSearchFormat with VersionPattern in place of {0}.
    static std::string VersionSearchPattern();

    // The A/B service's InAppUpdateAbTestData (a new default record without the service or its record), then
    // CheckForUpdates: true completes, false reports Failed.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    // Without internet reachability the callback gets true at once; otherwise Initialize, then the forced
    // dialog, else the soft dialog, else the callback gets true.
    void CheckForUpdates(std::function<void(bool)> callback) override;

    // The store, forced and installed versions.
    Core::Task<void> Initialize();
    // The version text on the store page; nothing when the page cannot be had or shows none.
    Core::Task<std::optional<std::string>> CheckStoreVersion();
    // The version inside the first VersionSearchPattern match of the text; nothing for an empty text or none.
    static std::optional<std::string> GetVersion(const std::string& text);

    // The installed version is lower than the forced one, which the store already offers.
    bool IsForcedUpdateEnabled() const;
    // Soft prompts are on, the store offers a higher version, and none was shown in the last 7 whole days.
    bool IsSoftUpdateEnabled() const;
    // The dialog of the current kind (a soft one first stores now as the last showing); Java errors reach the
    // caller.
    void ShowUpdatePopup();
    void OnSkipButtonClick();
    void OnUpdateButtonClick();

    void SetAbTestData(std::shared_ptr<InAppUpdateAbTestData> data);
    const std::optional<ExtendedVersion>& appVersion() const { return installedVersion; }
    const std::optional<ExtendedVersion>& storeVersion() const { return storedVersion; }
    const std::optional<ExtendedVersion>& forcedUpdateVersion() const { return forcedVersion; }
    bool isForcedUpdate() const { return forcedKind; }

private:
    Core::Task<void> RunCheck();
    // The dialog of the current kind; when it cannot be shown, that is logged and start-up goes on.
    void ShowOrProceed();
    // The callback gets true, once per check.
    void Proceed();
    // A button handler that runs the member on the main thread, while the checker lives.
    Core::Delegate<void()> OnMainThread(void (InAppUpdateChecker::*handler)());

    std::function<void(bool)> callback;
    std::shared_ptr<InAppUpdateAbTestData> inAppUpdateAbTestData = std::make_shared<InAppUpdateAbTestData>();
    std::optional<ExtendedVersion> installedVersion;
    std::optional<ExtendedVersion> storedVersion;
    std::optional<ExtendedVersion> forcedVersion;
    bool forcedKind = false;
};

BREWDOCK_CLASS(InAppUpdateChecker, "Modules.General", "InAppUpdateChecker") {
    type.Implements<Abstraction::IInAppUpdateChecker>().Constructor<>();
}

}  // namespace Modules::General
