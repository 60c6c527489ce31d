// The process-wide "entered background" event, fed by the native activity's visibility changes.
#pragma once

#include <cstddef>

#include "core/events/Delegate.h"
#include "core/events/Event.h"

namespace Modules::General {

// Raised with true when the application goes to the background and false when it comes back. Going to the
// background reaches the subscribers at once on the Java thread that reports it, before the engine's next
// frame; coming back reaches them on the main thread at the scheduler's next tick. No visibility is
// remembered: every native report raises again, also when it repeats the last value.
class XUApplicationStateRegister {
public:
    XUApplicationStateRegister() = delete;

    using Handler = Core::Delegate<void(bool enteredBackground)>;

    // Subscribing and unsubscribing are serialised by one lock; raising reads the list without it. The
    // first subscription of the process subscribes the register to XUActivity's visibility event (a Java
    // error then reaches the subscriber, nothing is added and the next subscription tries again). The
    // register never leaves that event, even when its last subscriber leaves.
    class BackgroundEvent {
    public:
        Core::SubscriptionToken Subscribe(Handler handler);
        // Removes the last subscription of an equal handler; false when none matched.
        bool Unsubscribe(const Handler& handler);
        bool Unsubscribe(Core::SubscriptionToken token);
        std::size_t Count() const;

    private:
        friend class XUApplicationStateRegister;
        Core::Event<bool> onApplicationEnteredBackground;
    };
    static BackgroundEvent& OnApplicationEnteredBackground();

    // The handler on the activity's visibility event, callable from native code: calls every subscriber, in
    // subscription order, with !isVisible. An exception from one ends that raise (later subscribers miss it).
    static void ApplicationChangedState(bool isVisible);

    static bool IsInitialized();
    // Forgets the subscribers and the native subscription flag (the activity facade is reset on its own).
    static void ResetForTests();
};

}  // namespace Modules::General
