// Setters return the builder so a record reads as one chain.
#include "platform/notifications/Obsolete/NotificationDataBuilder.h"

#include <utility>

#include "core/errors/Exception.h"

namespace Modules::Notification::Obsolete {

// Collects the values of one older notification record through chained setters and checks them
// only in Build. The constructor sets one day of repeat, so a chain that never mentions repeats
// still describes a single notification.
NotificationDataBuilder::NotificationDataBuilder() { data.DaysRepeat = 1; }

NotificationDataBuilder& NotificationDataBuilder::SetKey(std::optional<std::string> key) {
    // Passing an empty optional unsets the key again, and Build then throws.
    data.Key = std::move(key);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetId(std::optional<std::string> id) {
    data.Id = std::move(id);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetTitle(std::optional<std::string> title) {
    data.Title = std::move(title);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDescription(std::optional<std::string> description) {
    // Not checked by Build: a record may go out without a description.
    data.Description = std::move(description);
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetFireDate(Core::DateTime fireDate) {
    data.FireDate = fireDate;
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetDaysRepeat(int32_t daysRepeat) {
    // Replaces the constructor's 1 and is stored as given.
    data.DaysRepeat = daysRepeat;
    return *this;
}

NotificationDataBuilder& NotificationDataBuilder::SetCustomViewFactoryClassName(std::optional<std::string> className) {
    data.CustomViewFactoryClassName = std::move(className);
    return *this;
}

NotificationData NotificationDataBuilder::Build() const {
    // Only presence is tested, in the order key, id, title, so a record lacking both id and title
    // reports "Id".
    if (!data.Key) throw Core::ArgumentNullException("Key");
    if (!data.Id) throw Core::ArgumentNullException("Id");
    if (!data.Title) throw Core::ArgumentNullException("Title");
    // The builder keeps its values: changing the id and building again gives a second record that
    // is otherwise the same.
    return NotificationData(data);
}

}  // namespace Modules::Notification::Obsolete
