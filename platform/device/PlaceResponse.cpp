// A strict reader: an answer is either the record as documented or refused as a whole.
#include "platform/device/PlaceResponse.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Modules::General {

namespace {

using Json = nlohmann::json;

// False when the key is there with the wrong type.
bool ReadText(const Json& object, const char* key, std::optional<std::string>& field) {
    auto it = object.find(key);
    // A missing key and a JSON null both succeed and leave the field as it was, so the caller
    // cannot tell them apart; a number or an object in its place refuses the whole answer.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

// Stricter than ReadText about null: a null latitude is not a number and is refused. An integer is
// accepted, so 52 is read as 52.0.
bool ReadNumber(const Json& object, const char* key, double& field) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    field = it->get<double>();
    return true;
}

bool ReadStatus(const Json& object, PlaceResponse::Status& status) {
    auto it = object.find("status");
    if (it == object.end()) return true;
    // Only whole numbers take this branch. 1.0 is a floating-point value in JSON terms, so it
    // falls through to the string check and is refused.
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        // The range is checked before the cast, because 2147483648 would not fit the enum's
        // int32_t. A number in range without a member, such as 7, is still a valid value of an
        // enum with a fixed underlying type.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
        status = static_cast<PlaceResponse::Status>(value);
        return true;
    }
    if (!it->is_string()) return false;
    const std::string& name = it->get_ref<const std::string&>();
    // Names are matched exactly, case included: "success" is refused.
    if (name == "NOT_FOUND")
        status = PlaceResponse::Status::NOT_FOUND;
    else if (name == "SUCCESS")
        status = PlaceResponse::Status::SUCCESS;
    else if (name == "FAILED")
        status = PlaceResponse::Status::FAILED;
    else
        return false;
    return true;
}

bool ReadAddress(const Json& json, Address& address) {
    // The chain stops at the first wrong type and may leave the address half filled; that does no
    // harm, as Read then drops the whole response.
    return json.is_object() && ReadText(json, "city", address.city) && ReadText(json, "country", address.country) &&
           ReadText(json, "country_code", address.country_code) && ReadText(json, "postcode", address.postcode) &&
           ReadText(json, "state", address.state);
}

bool ReadPlace(const Json& json, Place& place) {
    if (!json.is_object() || !ReadNumber(json, "latitude", place.latitude) ||
        !ReadNumber(json, "longitude", place.longitude))
        return false;
    auto it = json.find("address");
    if (it == json.end() || it->is_null()) return true;
    // The address is created before it is read, so an empty object gives an Address with no fields
    // set, while a null or missing one leaves the optional empty.
    return ReadAddress(*it, place.address.emplace());
}

}  // namespace

std::optional<PlaceResponse> PlaceResponse::Read(const std::string& text) {
    // The last argument turns parse exceptions off. Malformed text then gives a discarded value,
    // which is not an object, so the next check handles it together with arrays and plain values.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PlaceResponse response;
    if (!ReadStatus(json, response.status)) return std::nullopt;
    auto place = json.find("place");
    // The order matters: the iterator may be dereferenced only after the end check, and the place
    // is created only for a value that is not null.
    if (place != json.end() && !place->is_null() && !ReadPlace(*place, response.place.emplace())) return std::nullopt;
    return response;
}

}  // namespace Modules::General
