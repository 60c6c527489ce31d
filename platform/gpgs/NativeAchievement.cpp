// The achievement record's JSON members, date and log text.
#include "platform/gpgs/NativeAchievement.h"

#include "core/text/Format.h"
#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

// Turns one JSON object from the Java side into an achievement record, and the record into a date
// and a log line. Reading is lenient about absent members but strict about kinds: a wrong kind
// throws, and members read before it keep their new values.
Core::DateTime NativeAchievement::LastReportedDate() const {
    // Counts from the Unix epoch, so 86400000 gives 1970-01-02 00:00 UTC. The double holds whole
    // milliseconds exactly up to 2^53, about 285,000 years.
    return Core::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(lastUpdatedTimestamp));
}

std::string NativeAchievement::ToString() const {
    return "[NativeAchievement] id=" + id + ", name=" + name + ", description=" + description + ", " +
           Core::Format("{0}={1}, {2}={3}, {4}={5}, ", "xpValue", xpValue, "state", Core::EnumName(state), "type",
                        Core::EnumName(type)) +
           Core::Format("{0}={1}, steps={2}/{3}, ", "lastUpdatedTimestamp", lastUpdatedTimestamp, currentSteps,
                        totalSteps) +
           "revealedImageUri=" + revealedImageUri + ", unlockedImageUri=" + unlockedImageUri + ".";
}

void from_json(const nlohmann::json& json, NativeAchievement& achievement) {
    using Detail::ReadMember;
    // Must come first: find() on an array or number simply reports nothing found, so without this
    // check such a reply would pass as a record of defaults.
    Detail::RequireObject(json);
    ReadMember(json, "id", achievement.id);
    ReadMember(json, "name", achievement.name);
    ReadMember(json, "description", achievement.description);
    ReadMember(json, "xpValue", achievement.xpValue);
    // Read as the enum's number: 1 gives Revealed here and Incremental for the type below.
    ReadMember(json, "state", achievement.state);
    ReadMember(json, "type", achievement.type);
    ReadMember(json, "lastUpdatedTimestamp", achievement.lastUpdatedTimestamp);
    ReadMember(json, "currentSteps", achievement.currentSteps);
    ReadMember(json, "totalSteps", achievement.totalSteps);
    ReadMember(json, "revealedImageUri", achievement.revealedImageUri);
    ReadMember(json, "unlockedImageUri", achievement.unlockedImageUri);
}

}  // namespace Modules::Gpgs
