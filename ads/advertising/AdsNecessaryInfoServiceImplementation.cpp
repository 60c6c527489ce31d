// Reading the level from the statistics manager and relaying its changes and the bus's deletion event.
#include "ads/advertising/AdsNecessaryInfoServiceImplementation.h"

#include "framework/helpers/EventDispatcher.h"
#include "framework/ioc/Services.h"

namespace Modules::Advertising {

// Connects to the statistics manager on first need and passes its level changes on through this
// object's own event. Both subscriptions capture this object's raw pointer, so they have to be
// removed before it goes away. Until the level is first read with a manager registered, no level
// update is raised.
AdsNecessaryInfoServiceImplementation::~AdsNecessaryInfoServiceImplementation() {
    if (statisticsManager && levelToken) statisticsManager->OnCurrentLevelChanged().Unsubscribe(levelToken);
    if (privacyToken) General::Ioc::EventDispatcher::Unsubscribe(privacyToken);
}

std::shared_ptr<General::IStatisticsManager> AdsNecessaryInfoServiceImplementation::StatisticsManager() const {
    // A null result is not remembered, so each call tries again until a manager is registered;
    // after that, the single subscription is made.
    if (!statisticsManager) {
        statisticsManager = General::Services::StatisticsManager();
        if (statisticsManager) {
            // The lookup is const but raising the event is not, so the handler needs a non-const
            // pointer.
            auto* self = const_cast<AdsNecessaryInfoServiceImplementation*>(this);
            levelToken = statisticsManager->OnCurrentLevelChanged().Subscribe(
                [self](int) { self->onPlayerLevelUpdate.Raise(self->CurrentPlayerLevel()); });
        }
    }
    return statisticsManager;
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    auto manager = StatisticsManager();
    return manager ? manager->CurrentLevelNumber() : -1;
}

void AdsNecessaryInfoServiceImplementation::EnsurePrivacySubscription() {
    // Keeps repeated calls from subscribing twice, which would raise the deletion event twice for
    // one detection.
    if (privacyToken) return;
    privacyToken = General::Ioc::EventDispatcher::Subscribe<General::Ioc::PrivacyPersonalDataDeletingDetected>(
        Core::Delegate<void(std::shared_ptr<General::Ioc::PrivacyPersonalDataDeletingDetected>)>(
            [this](std::shared_ptr<General::Ioc::PrivacyPersonalDataDeletingDetected>) {
                onPersonalDataDeletingDetect.Raise();
            }));
}

}  // namespace Modules::Advertising
