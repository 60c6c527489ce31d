// Following the UA service's settings.
#include "devtools/ua/UaSettingsHook.h"

#include "game/flow/Services.h"

// Subscribes through a self reference that is checked on each raise; calling it again replaces the
// earlier subscription.
bool UaSettingsHook::Listen() {
    auto ua = Services::Ua();
    if (!ua) return false;
    settings = ua->OnSettingsUpdated.SubscribeScoped([self = Engine::Ref<UaSettingsHook>(this)](UaService& service) {
        if (auto hook = self.Get()) hook->OnSettingsChanged(service);
    });
    return true;
}
