// The tracking-authorisation status: on this platform it never asks and settles on NotDetermined at start-up.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/privacy/AbTestPopupData.h"
#include "ads/privacy/IAtTrackingManager.h"
#include "core/events/Event.h"
#include "framework/initialization/IInitializableService.h"

namespace Modules::Privacy {

using General::Abstraction::UserAuthorizationStatus;

// Main thread; the static events may be subscribed from any thread.
class AtTrackingManager final : public General::Abstraction::IAtTrackingManager,
                                public General::InitializationQueue::IInitializableService {
public:
    ~AtTrackingManager() override;

    static Core::Event<>& BeforeAuthorizationRequestStarted();  // never raised here
    static Core::Event<UserAuthorizationStatus>& OnAuthorizationRequestDone();
    static Core::Event<UserAuthorizationStatus>& OnAuthorizationStatusChange();

    // The registered manager; while none is, the debug warning "Services.AtTrackingManager is null." and a
    // fallback made once.
    static std::shared_ptr<General::Abstraction::IAtTrackingManager> Instance();
    static void RequestTrackingAuthorization() {}  // no request is made on this platform
    // The native answer's entry: raises OnAuthorizationRequestDone when it has subscribers.
    static void OnGetConversionData(int status);
    static void ResetForTests();

    // Completes at the scheduler's next tick; never fails.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;
    void Initialize(std::function<void()> onCompleteCallback) override;

    UserAuthorizationStatus AuthorizationStatus() const override {
        return currentUserAuthorizationStatus.value_or(UserAuthorizationStatus::NotDetermined);
    }
    // A change (or the first status) raises OnAuthorizationStatusChange.
    void SetAuthorizationStatus(UserAuthorizationStatus status);
    bool IsIDFAAvailable() const { return AuthorizationStatus() == UserAuthorizationStatus::Authorized; }
    const std::shared_ptr<AbTestPopupData>& PopupData() const { return abTestPopupData; }

private:
    std::optional<UserAuthorizationStatus> currentUserAuthorizationStatus;
    std::shared_ptr<AbTestPopupData> abTestPopupData = std::make_shared<AbTestPopupData>();
};

BREWDOCK_CLASS(AtTrackingManager, "Modules.Privacy", "AtTrackingManager") {
    type.Implements<General::Abstraction::IAtTrackingManager>().Constructor<>();
}

}  // namespace Modules::Privacy
