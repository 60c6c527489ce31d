// The profile's JSON members and its log text.
#include "platform/gpgs/NativeUserProfile.h"

#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

// Fills a profile from one JSON object and joins its six strings into a single log line, in the
// order in which they are read.
std::string NativeUserProfile::ToString() const {
    return "[NativeUserProfile] id = " + id + ", name = " + name + ", displayName = " + displayName +
           ", title = " + title + ", iconImageUri = " + iconImageUri + ", hiResImageUri = " + hiResImageUri + ".";
}

void from_json(const nlohmann::json& json, NativeUserProfile& profile) {
    using Detail::ReadMember;
    // Must precede the reads, so that JSON that is no object changes nothing. A type error in a
    // later member, such as title, still leaves the ones read before it filled in.
    Detail::RequireObject(json);
    ReadMember(json, "id", profile.id);
    ReadMember(json, "name", profile.name);
    ReadMember(json, "displayName", profile.displayName);
    ReadMember(json, "title", profile.title);
    ReadMember(json, "iconImageUri", profile.iconImageUri);
    ReadMember(json, "hiResImageUri", profile.hiResImageUri);
}

}  // namespace Modules::Gpgs
