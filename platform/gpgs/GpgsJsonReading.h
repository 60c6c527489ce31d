// How replies of the Java side are read: members by name, and the one guard every reply passes through, so
// text that is not what was expected costs one debug line and never escapes on the Java thread.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Modules::Gpgs::Detail {

// Reads the member into field when present and not null; a member of another kind throws the reader's type error.
template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& field) {
    auto it = json.find(name);
    if (it != json.end() && !it->is_null()) it->get_to(field);
}

// Runs read(), which parses and converts one reply; what it throws (the reader's errors, a date out of range)
// becomes the debug line "Gpgs: <what> could not be read: <error>" and nullopt.
template <class Read>
auto ReadGuarded(std::string_view what, Read&& read) -> std::optional<decltype(read())>;

// Each throws std::invalid_argument "expected a JSON object, found <kind>" ("a JSON list") for any other kind.
template <class BasicJson>
void RequireObject(const BasicJson& json) {
    if (!json.is_object())
        throw std::invalid_argument(std::string("expected a JSON object, found ") + json.type_name());
}
template <class BasicJson>
void RequireList(const BasicJson& json) {
    if (!json.is_array()) throw std::invalid_argument(std::string("expected a JSON list, found ") + json.type_name());
}

void LogUnreadable(std::string_view what, const std::string& error);

template <class Read>
auto ReadGuarded(std::string_view what, Read&& read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception& error) {
        LogUnreadable(what, error.what());
        return std::nullopt;
    }
}

}  // namespace Modules::Gpgs::Detail
