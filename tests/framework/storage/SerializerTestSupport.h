// A small model with nested values and a colour, as the storage serializers are meant to carry.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/helpers/JsonSerializer.h"

namespace StorageTests {

// Mixes text, numbers, a flag, a list, a map and a colour with its own converter, so one round
// trip exercises nested conversion as well as plain fields.
struct Profile {
    std::string name;
    int level = 0;
    double coins = 0;
    bool vibration = false;
    std::vector<std::string> cups;
    std::map<std::string, int> scores;
    Engine::Color favourite;

    // Floating-point fields are compared exactly, so a round trip that rounds a value counts as a
    // failure.
    friend bool operator==(const Profile& a, const Profile& b) {
        return a.name == b.name && a.level == b.level && a.coins == b.coins && a.vibration == b.vibration &&
               a.cups == b.cups && a.scores == b.scores && Engine::ExactlyEqual(a.favourite, b.favourite);
    }
};

// The JSON library finds this by argument-dependent lookup, so it must stay in Profile's
// namespace. The order of entries is the order of keys in the expected text.
inline void to_json(Modules::Quarrin::Serialization::Json& node, const Profile& value) {
    node = {{"name", value.name},           {"level", value.level}, {"coins", value.coins},
            {"vibration", value.vibration}, {"cups", value.cups},   {"scores", value.scores},
            {"favourite", value.favourite}};
}

// at() throws on a missing key, so no field is optional. Fields are filled from the top, and those
// before the missing one are already assigned by then.
inline void from_json(const Modules::Quarrin::Serialization::Json& node, Profile& value) {
    node.at("name").get_to(value.name);
    node.at("level").get_to(value.level);
    node.at("coins").get_to(value.coins);
    node.at("vibration").get_to(value.vibration);
    node.at("cups").get_to(value.cups);
    node.at("scores").get_to(value.scores);
    node.at("favourite").get_to(value.favourite);
}

inline Profile SampleProfile() {
    Profile profile;
    profile.name = "Barista \xc3\xa9";
    profile.level = 42;
    profile.coins = 12.5;
    profile.vibration = true;
    profile.cups = {"Tulip", "Rosetta"};
    profile.scores = {{"heart", 3}, {"swan", 1}};
    // Opaque, with channels that binary floats cannot hold exactly, which tests that the short
    // decimal form reads back to the same float.
    profile.favourite = Engine::Color(0.8f, 0.6f, 0.4f, 1.0f);
    return profile;
}

}  // namespace StorageTests
