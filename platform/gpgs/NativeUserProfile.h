// The signed-in player's profile as the Java side sends it, one JSON object with these member names.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Modules::Gpgs {

struct NativeUserProfile {
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    // For logs: "[NativeUserProfile] id = ..., name = ..., ... hiResImageUri = ...."
    std::string ToString() const;
};

// Members missing or null keep their empty default; a member of another JSON kind throws the reader's type
// error, and JSON that is no object throws std::invalid_argument.
void from_json(const nlohmann::json& json, NativeUserProfile& profile);

}  // namespace Modules::Gpgs
