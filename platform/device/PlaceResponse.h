// The geo API's answer: the lookup's status and where the device is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Modules::General {

struct Address {
    std::optional<std::string> city;
    std::optional<std::string> country;
    std::optional<std::string> country_code;  // stored unchanged
    std::optional<std::string> postcode;
    std::optional<std::string> state;
};

struct Place {
    std::optional<Address> address;
    double latitude = 0.0;
    double longitude = 0.0;
};

struct PlaceResponse {
    // A number or the member's name; a number the server adds later is kept as it is.
    enum class Status : int32_t { NOT_FOUND = 0, SUCCESS = 1, FAILED = 2 };

    Status status = Status::NOT_FOUND;
    std::optional<Place> place;

    // Missing keys (and JSON nulls of strings and objects) stay default; unknown keys are ignored. Nothing for
    // a text that is not a JSON object or has a known key of the wrong type.
    static std::optional<PlaceResponse> Read(const std::string& json);
};

}  // namespace Modules::General
