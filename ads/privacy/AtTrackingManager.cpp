// Settling the tracking status at start-up and announcing its changes.
#include "ads/privacy/AtTrackingManager.h"

#include <mutex>

#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "telemetry/abtest/IAbTestService.h"

namespace Modules::Privacy {

namespace {
// Settles the tracking status at start-up and tells subscribers when it changes. InitializeService
// runs Initialize, which reads the popup test data, answers with NotDetermined and then hands
// completion to the scheduler. The events are static and so shared by all instances, while the
// status belongs to each instance. fallbackLock guards the manager that Instance creates when no
// service is registered.
std::mutex fallbackLock;
std::shared_ptr<General::Abstraction::IAtTrackingManager>& Fallback() {
    static std::shared_ptr<General::Abstraction::IAtTrackingManager> fallback;
    return fallback;
}
}  // namespace

AtTrackingManager::~AtTrackingManager() {
    // Drops calls still queued under this object. InstanceIfExist is used so that destruction does
    // not depend on a scheduler being there.
    if (auto scheduler = General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

Core::Event<>& AtTrackingManager::BeforeAuthorizationRequestStarted() {
    static Core::Event<> event;
    return event;
}
Core::Event<UserAuthorizationStatus>& AtTrackingManager::OnAuthorizationRequestDone() {
    static Core::Event<UserAuthorizationStatus> event;
    return event;
}
Core::Event<UserAuthorizationStatus>& AtTrackingManager::OnAuthorizationStatusChange() {
    static Core::Event<UserAuthorizationStatus> event;
    return event;
}

std::shared_ptr<General::Abstraction::IAtTrackingManager> AtTrackingManager::Instance() {
    // The registered service is looked up at each call, so one registered later takes over from
    // the fallback. Until then callers share a single fallback.
    if (auto registered = General::Services::AtTrackingManager()) return registered;
    General::CustomDebug::LogWarning("Services.AtTrackingManager is null.");
    std::lock_guard guard(fallbackLock);
    if (!Fallback()) Fallback() = std::make_shared<AtTrackingManager>();
    return Fallback();
}

void AtTrackingManager::OnGetConversionData(int status) {
    if (!OnAuthorizationRequestDone().IsEmpty()) {
        // The number is cast as it stands, so callers must pass a value of
        // UserAuthorizationStatus.
        OnAuthorizationRequestDone().Raise(static_cast<UserAuthorizationStatus>(status));
    }
}

void AtTrackingManager::ResetForTests() {
    BeforeAuthorizationRequestStarted().Clear();
    OnAuthorizationRequestDone().Clear();
    OnAuthorizationStatusChange().Clear();
    std::lock_guard guard(fallbackLock);
    Fallback().reset();
}

void AtTrackingManager::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer>,
                                          CompleteCallback onCompleteCallback, ErrorCallback) {
    Initialize([this, onCompleteCallback] {
        // Completion goes through the scheduler rather than straight out of Initialize, and is
        // queued under this object so that the destructor can cancel it.
        General::Scheduler::Instance()->CallMethodFromEngineThread(
            this, General::Abstraction::IScheduler::Callback([onCompleteCallback] {
                if (onCompleteCallback) onCompleteCallback();
            }));
    });
}

void AtTrackingManager::Initialize(std::function<void()> onCompleteCallback) {
    // The handler needs its own token to unsubscribe, but the token exists only after Subscribe
    // returns. Sharing it by pointer lets the handler's copies see the value assigned later.
    auto token = std::make_shared<Core::SubscriptionToken>();
    auto requestDone = [this, token, onCompleteCallback](UserAuthorizationStatus status) {
        SetAuthorizationStatus(status);
        OnAuthorizationRequestDone().Unsubscribe(*token);
        if (onCompleteCallback) onCompleteCallback();
    };
    *token = OnAuthorizationRequestDone().Subscribe(requestDone);
    if (auto abTest = General::Services::AbTestService()) {
        try {
            // A null record leaves the present test data in place.
            if (auto record = abTest->GetTestData<AbTestPopupData>()) abTestPopupData = record;
        } catch (const std::exception& error) {
            // The record belongs to the required test data; without it the defaults stay.
            General::CustomDebug::LogWarning(std::string("[AtTrackingManager] ") + error.what());
        }
    }
    // No request is made on this platform: the answer is NotDetermined at once.
    requestDone(UserAuthorizationStatus::NotDetermined);
}

void AtTrackingManager::SetAuthorizationStatus(UserAuthorizationStatus status) {
    // A repeated status raises nothing. A new one is stored before the event, so subscribers that
    // read the status back see the new value.
    if (currentUserAuthorizationStatus == status) return;
    currentUserAuthorizationStatus = status;
    OnAuthorizationStatusChange().Raise(status);
}

}  // namespace Modules::Privacy
