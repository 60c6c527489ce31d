// The Adjust back end over the wrapper.
#include "telemetry/adjust/AdjustAnalyticsServiceImplementor.h"

#include "core/tasks/WorkerPool.h"
#include "telemetry/adjust/XUAdjustManager.h"

namespace Modules::Adjust {

using General::ServicesInitialization::InitializationStatus;

// Adapts the analytics service interface to the static XUAdjustManager. Device id, install data
// and settings are held here until Initialize hands them on, and the manager's start event comes
// back as OnServiceInitialized.
AdjustAnalyticsServiceImplementor::AdjustAnalyticsServiceImplementor(Engine::Ref<XUAdjustSettings> settings)
    : adjustSettings(std::move(settings)) {}

void AdjustAnalyticsServiceImplementor::SetUserConsent(bool consent) { XUAdjustManager::SetUserConsent(consent); }

void AdjustAnalyticsServiceImplementor::Initialize() {
    // The manager raises its event inside Initialize, so the subscription has to come first or the
    // result would be missed.
    initSubscription = XUAdjustManager::OnAdjustInit().Subscribe([this](bool ok) { OnAdjustInitialized(ok); });
    XUAdjustManager::SetCachedInstallData(installData);
    XUAdjustManager::Initialize(*adjustSettings, deviceId);
}

void AdjustAnalyticsServiceImplementor::OnAdjustInitialized(bool ok) {
    // The event is static and the handler captures this, so the subscription is dropped at the
    // first report.
    XUAdjustManager::OnAdjustInit().Unsubscribe(initSubscription);
    OnServiceInitialized.Raise(this, ok ? InitializationStatus::Success : InitializationStatus::Failed);
}

void AdjustAnalyticsServiceImplementor::SendEvent(const std::string& eventName,
                                                  General::Abstraction::EventParametersPtr parameters) {
    // The task copies the name and the pointer, not the parameters, so callers must leave those
    // unchanged afterwards.
    Core::WorkerPool::Default().Run([eventName, parameters] { XUAdjustManager::LogRichEvent(eventName, parameters); });
}

void AdjustAnalyticsServiceImplementor::SendConversionEvent(const std::string& eventName,
                                                            General::Abstraction::ConversionParametersPtr parameters) {
    XUAdjustManager::TrackAdRevenue(eventName, parameters);
}

std::string AdjustAnalyticsServiceImplementor::GetAdjustUID() const { return XUAdjustManager::GetAdjustUID(); }

}  // namespace Modules::Adjust
