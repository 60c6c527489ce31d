// The package's records under one lock; ids are handed out in sending order.
#include "engine/notifications/AndroidNotificationCenter.h"

#include <algorithm>
#include <mutex>

#include "core/errors/Exception.h"

namespace Engine::Notifications {

namespace {

// Keeps the whole notification record in one process-wide State that is reached only through
// Locked. A send takes the next id and is logged in sent; it also enters pending if its channel is
// registered at that moment. Cancelling or opening removes entries from pending but leaves the log
// alone. Opening also stores the intent that GetLastNotificationIntent returns later. Channels
// therefore have to be registered before anything is sent on them.
struct State {
    std::vector<AndroidNotificationChannel> channels;
    // Only grows until a reset, so it still holds notifications that were dropped, cancelled or
    // opened.
    std::vector<SentNotification> sent;
    std::vector<SentNotification> pending;
    std::vector<int> cancelledIds;
    int cancelAllCount = 0;
    int nextId = 1;
    std::optional<AndroidNotificationIntentData> lastIntent;
};

// Not recursive: code running inside Locked must not call another method of the center, or it
// would lock the mutex twice.
std::mutex stateMutex;
State state;

template <class F>
auto Locked(F&& use) {
    // Held until the callback has returned and its result is built. The plain auto return type
    // makes that result a value, so no reference into state gets out of the lock.
    std::lock_guard<std::mutex> lock(stateMutex);
    return use(state);
}

}  // namespace

void AndroidNotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel) {
    // Checked before the lock is taken, so a rejected channel leaves the records untouched.
    if (channel.id.empty()) throw Core::ArgumentException("Cannot register channel, id is empty.", "channel");
    Locked([&](State& s) {
        auto same = std::find_if(s.channels.begin(), s.channels.end(),
                                 [&](const AndroidNotificationChannel& c) { return c.id == channel.id; });
        // Channel ids stay unique: a known id is overwritten in its old position, a new one is
        // appended.
        if (same == s.channels.end())
            s.channels.push_back(channel);
        else
            *same = channel;
        return 0;
    });
}

int AndroidNotificationCenter::SendNotification(const AndroidNotification& notification, const std::string& channelId) {
    return Locked([&](State& s) {
        SentNotification sent;
        // Taken under the lock, so concurrent sends get distinct ids in the order of the log. A
        // send on an unknown channel uses up an id as well.
        sent.id = s.nextId++;
        sent.channelId = channelId;
        sent.notification = notification;
        // Decided once, at sending time; registering the channel later does not bring the
        // notification into pending.
        sent.channelRegistered = std::any_of(s.channels.begin(), s.channels.end(),
                                             [&](const AndroidNotificationChannel& c) { return c.id == channelId; });
        s.sent.push_back(sent);
        if (sent.channelRegistered) s.pending.push_back(sent);
        return sent.id;
    });
}

void AndroidNotificationCenter::CancelNotification(int id) {
    Locked([&](State& s) {
        // Recorded even if nothing is pending under this id, and again on a repeated call.
        s.cancelledIds.push_back(id);
        std::erase_if(s.pending, [id](const SentNotification& sent) { return sent.id == id; });
        return 0;
    });
}

void AndroidNotificationCenter::CancelAllNotifications() {
    Locked([](State& s) {
        // Leaves cancelledIds alone; the counter is the only trace of this call.
        s.pending.clear();
        return ++s.cancelAllCount;
    });
}

std::optional<AndroidNotificationIntentData> AndroidNotificationCenter::GetLastNotificationIntent() {
    return Locked([](State& s) { return s.lastIntent; });
}

std::vector<AndroidNotificationChannel> AndroidNotificationCenter::Channels() {
    return Locked([](State& s) { return s.channels; });
}

std::vector<SentNotification> AndroidNotificationCenter::SentNotifications() {
    return Locked([](State& s) { return s.sent; });
}

std::vector<SentNotification> AndroidNotificationCenter::PendingNotifications() {
    return Locked([](State& s) { return s.pending; });
}

std::vector<int> AndroidNotificationCenter::CancelledIds() {
    return Locked([](State& s) { return s.cancelledIds; });
}

int AndroidNotificationCenter::CancelAllCount() {
    return Locked([](State& s) { return s.cancelAllCount; });
}

bool AndroidNotificationCenter::OpenFromNotification(int id) {
    return Locked([&](State& s) {
        auto tapped = std::find_if(s.pending.begin(), s.pending.end(),
                                   [id](const SentNotification& sent) { return sent.id == id; });
        if (tapped == s.pending.end()) return false;
        // Copied before the erase below, which invalidates tapped. The intent stays until another
        // notification is opened or the state is reset.
        s.lastIntent = AndroidNotificationIntentData{tapped->id, tapped->channelId, tapped->notification};
        s.pending.erase(tapped);
        return true;
    });
}

void AndroidNotificationCenter::ResetForTests() {
    Locked([](State& s) {
        // Assigning a fresh State restores every default at once, including nextId = 1, so a field
        // added later is reset too.
        s = State{};
        return 0;
    });
}

std::string Describe(const SentNotification& sent) {
    // Works only on the record passed in, so it needs no lock.
    const AndroidNotification& n = sent.notification;
    std::string text = "#" + std::to_string(sent.id) + " " + sent.channelId + " " + n.fireTime.ToString() + ": \"" +
                       n.title + "\" \"" + n.text + "\" small=" + n.smallIcon + " large=" + n.largeIcon + " intent=\"" +
                       n.intentData + "\"";
    if (!sent.channelRegistered) text += " (no channel)";
    return text;
}

}  // namespace Engine::Notifications
