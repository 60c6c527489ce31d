// The store page and the remote minimum are outside input: a version that does not read is logged and left out,
// so no update is due on its account and start-up goes on.
#include "platform/device/InAppUpdateChecker.h"

#include <exception>
#include <regex>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/time/DateTime.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/web/WebRequest.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/ioc/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/bridge/XUActivity.h"
#include "platform/bridge/XUMainThreadDelivery.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/PolledWebRequest.h"
#include "platform/device/StoredDateTime.h"
#include "telemetry/abtest/IAbTestService.h"

namespace Modules::General {

namespace {

// Decides at start-up whether an update dialog is due and holds the start-up callback until the
// player may go on. A check reads the current version from the store page, parses it along with
// the remote minimum and the installed version, and compares them: a forced update is considered
// first, then a soft one, and otherwise the callback is released. The versions, the kind of dialog
// and the pending callback are members shared by these steps, so a second check started meanwhile
// would replace the first one's callback.
constexpr const char* kOwner = "InAppUpdateChecker";

// The query follows the id parameter directly, so it must be empty or start with "&". An empty
// host gives an empty address, which CheckStoreVersion takes as nothing to ask.
std::string StorePage(const char* query) {
    const std::string& host = DeviceServicesSettings::Instance()->StoreHost;
    if (host.empty()) return std::string();
    return host + InAppUpdateChecker::AppInfoPath + "?id=" + TargetSettings::ApplicationIdentifier() + query;
}

// An unreadable version becomes nothing, and both update tests require the versions they compare,
// so bad text can only suppress a dialog.
std::optional<ExtendedVersion> ReadVersion(const std::string& text, const char* which) {
    try {
        return ExtendedVersion::ParseVersion(text);
    } catch (const Core::Exception& error) {
        Engine::Debug::LogWarning(std::string("[InAppUpdateChecker] The ") + which + " version \"" + text +
                                  "\" is not a version (" + error.Message() + "); no update is due by it");
        return std::nullopt;
    }
}

}  // namespace

std::string InAppUpdateChecker::AppInfoUrl() { return StorePage("&hl=en"); }

std::string InAppUpdateChecker::AppUpdateUrl() { return StorePage(""); }

std::string InAppUpdateChecker::VersionSearchPattern() {
    std::string pattern = VersionSearchFormat;
    // The format must contain "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    return pattern.replace(pattern.find("{0}"), 3, VersionPattern);
}

void InAppUpdateChecker::SetAbTestData(std::shared_ptr<InAppUpdateAbTestData> data) {
    // Null is replaced by default switches because the checks below dereference this pointer
    // without testing it.
    inAppUpdateAbTestData = data ? std::move(data) : std::make_shared<InAppUpdateAbTestData>();
}

void InAppUpdateChecker::InitializeService(std::shared_ptr<Ioc::IServiceContainer>, CompleteCallback onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    std::shared_ptr<InAppUpdateAbTestData> data;
    if (auto abTestService = Services::AbTestService()) {
        try {
            data = abTestService->GetTestData<InAppUpdateAbTestData>();
        } catch (const Core::Exception& error) {
            Engine::Debug::LogWarning("[InAppUpdateChecker] No update switches from the A/B service (" +
                                      error.Message() + "); the defaults apply");
        }
    }
    SetAbTestData(std::move(data));
    CheckForUpdates([this, onCompleteCallback, onErrorCallback](bool mayGoOn) {
        if (mayGoOn) {
            if (onCompleteCallback) onCompleteCallback();
        } else if (onErrorCallback) {
            onErrorCallback(this, ServicesInitialization::InitializationStatus::Failed);
        }
    });
}

void InAppUpdateChecker::CheckForUpdates(std::function<void(bool)> onChecked) {
    // Stored before the network test, since Proceed takes the callback from this member.
    callback = std::move(onChecked);
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        Proceed();
        return;
    }
    RunCheck();
}

Core::Task<void> InAppUpdateChecker::RunCheck() {
    // CheckForUpdates does not await this task, so the coroutine itself holds the checker alive
    // across its suspensions.
    auto keepAlive = shared_from_this();
    co_await Initialize();
    if (IsForcedUpdateEnabled()) {
        forcedKind = true;
        ShowOrProceed();
    } else if (IsSoftUpdateEnabled()) {
        forcedKind = false;
        ShowOrProceed();
    } else {
        Proceed();
    }
}

Core::Task<void> InAppUpdateChecker::Initialize() {
    auto keepAlive = shared_from_this();
    std::optional<std::string> found = co_await CheckStoreVersion();
    // When the page yields no version, storedVersion keeps the value it had.
    if (found) storedVersion = ReadVersion(*found, "store");
    if (inAppUpdateAbTestData->ForcedUpdateVersion)
        forcedVersion = ReadVersion(*inAppUpdateAbTestData->ForcedUpdateVersion, "forced");
    installedVersion = ReadVersion(TargetSettings::VersionName(), "installed");
}

Core::Task<std::optional<std::string>> InAppUpdateChecker::CheckStoreVersion() {
    const std::string url = AppInfoUrl();
    if (url.empty()) {
        Engine::Debug::LogWarning("[InAppUpdateChecker] DeviceServicesSettings.StoreHost is empty; no store version");
        co_return std::nullopt;
    }
    auto request = std::make_shared<Engine::WebRequest>(url, "GET");
    request->SetDownloadHandler(std::make_shared<Engine::DownloadHandlerBuffer>());
    request->SetTimeout(StoreRequestTimeoutSeconds);
    if (!co_await DeviceServices::SendAndPoll(request, StorePollMilliseconds))
        CustomDebug::Log("[InAppUpdateChecker - CheckVersion] request aborted");
    std::optional<std::string> version;
    // The result alone decides whether the page is read, whatever the polling reported; the text
    // is taken before the request is disposed.
    if (request->result() == Engine::WebRequest::Result::Success)
        version = GetVersion(request->downloadHandler()->text());
    request->Dispose();
    co_return version;
}

std::optional<std::string> InAppUpdateChecker::GetVersion(const std::string& text) {
    // Both expressions are static, so they are compiled once, on the first call.
    static const std::regex search(VersionSearchPattern());
    static const std::regex version(VersionPattern);
    // A match can only start at three brackets and a quote, so the pattern is tried there alone, on the few
    // characters the longest match could take, instead of across a page of a megabyte.
    constexpr std::string_view opening = "[[[\"";
    constexpr std::size_t longestMatch = 18;
    const std::string_view page(text);
    for (std::size_t at = page.find(opening); at != std::string_view::npos; at = page.find(opening, at + 1)) {
        const std::string_view window = page.substr(at, longestMatch);
        std::cmatch found;
        // match_continuous ties the match to the start of the window; a failed candidate moves the
        // search on to the next opening.
        if (!std::regex_search(window.begin(), window.end(), found, search, std::regex_constants::match_continuous))
            continue;
        std::cmatch inner;
        // The second search takes the bare version out of the bracketed match. It is returned as a
        // copy, because the match only points into the page.
        if (std::regex_search(found[0].first, found[0].second, inner, version)) return inner[0].str();
        return std::nullopt;
    }
    return std::nullopt;
}

bool InAppUpdateChecker::IsForcedUpdateEnabled() const {
    // The forced version must also be available in the store. With 1.2 installed and 1.4 forced, a
    // store at 1.5 or 1.4 makes the update due, but a store at 1.3 does not, as updating could not
    // satisfy the minimum.
    return forcedVersion && storedVersion && installedVersion && *installedVersion < *forcedVersion &&
           !(*forcedVersion > *storedVersion);
}

bool InAppUpdateChecker::IsSoftUpdateEnabled() const {
    const bool due = inAppUpdateAbTestData->IsSoftUpdateEnabled && storedVersion && installedVersion &&
                     *installedVersion < *storedVersion;
    std::optional<Core::DateTime> lastShown = DeviceServices::ReadStoredDateTime(LastSoftUpdateDateKey, kOwner);
    // With no stored date there is no cooldown to wait for.
    if (!lastShown) return due;
    // For whole days this means at least SoftUpdateCooldown days: if that were 3, 2 days would
    // fail (2 > 2) and 3 would pass.
    return due && (Core::DateTime::Now() - *lastShown).Days() > SoftUpdateCooldown - 1;
}

void InAppUpdateChecker::ShowUpdatePopup() {
    std::vector<XUAndroidButtonOnPopup> buttons;
    if (!forcedKind) {
        // The cooldown starts when the dialog is about to be shown, not when a button is clicked.
        // A forced dialog leaves the date alone and offers no skip button.
        CustomPlayerPrefs::SetDateTime(LastSoftUpdateDateKey, Core::DateTime::Now());
        buttons.push_back({SkipButtonText, OnMainThread(&InAppUpdateChecker::OnSkipButtonClick),
                           XUAndroidButtonOnPopup::ButtonIndex::Neutral});
    }
    buttons.push_back({UpdateButtonText, OnMainThread(&InAppUpdateChecker::OnUpdateButtonClick),
                       XUAndroidButtonOnPopup::ButtonIndex::Positive});
    XUActivity::ShowPopup(HeaderText, MessageText, false, buttons, true);
}

void InAppUpdateChecker::OnSkipButtonClick() { Proceed(); }

void InAppUpdateChecker::OnUpdateButtonClick() {
    Engine::Application::OpenURL(AppUpdateUrl());
    // The dialog comes back after the store is opened, and the callback stays pending, so start-up
    // remains held. A soft dialog offers Skip again.
    ShowOrProceed();
}

void InAppUpdateChecker::ShowOrProceed() {
    try {
        ShowUpdatePopup();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[InAppUpdateChecker] No update dialog: ") + error.what());
        // If the dialog cannot be shown, no button could ever release start-up, so it goes on at
        // once.
        Proceed();
    }
}

void InAppUpdateChecker::Proceed() {
    // The member is emptied before the call, so a second click finds nothing to run, and a new
    // check started from inside the callback keeps its own.
    if (auto proceed = std::exchange(callback, nullptr)) proceed(true);
}

// The buttons are clicked on the Java library's thread; what they start belongs to the main thread.
Core::Delegate<void()> InAppUpdateChecker::OnMainThread(void (InAppUpdateChecker::*handler)()) {
    // The delegate holds only a weak reference, so a waiting dialog does not keep the checker
    // alive, and a click after its end does nothing.
    std::weak_ptr<InAppUpdateChecker> weak = weak_from_this();
    const void* target = this;
    return Core::Delegate<void()>([weak, handler, target] {
        XUMainThreadDelivery::CallWithDelay(
            target,
            [weak, handler] {
                // The lock keeps the checker alive while the handler runs.
                if (auto self = weak.lock()) (self.get()->*handler)();
            },
            0.0f, false);
    });
}

}  // namespace Modules::General
