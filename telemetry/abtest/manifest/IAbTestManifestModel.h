// The raw server manifest as the developer tools read it: the running test and the common configuration.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/helpers/JsonConverter.h"

namespace AbTest {

using Json = Modules::Quarrin::Serialization::Json;

// A drawn group: its name and its object (null when the group's value is not a JSON object).
using DrawnGroup = std::pair<std::string, Json>;

class IRemoteConfigModel {
public:
    virtual ~IRemoteConfigModel() = default;
    virtual const std::optional<std::string>& Version() const = 0;
    virtual const Json& Data() const = 0;  // null when absent
};

class IAbTestDataModel {
public:
    virtual ~IAbTestDataModel() = default;
    virtual int Percent() const = 0;
    virtual const Json& Data() const = 0;  // group name -> group object; null when absent
    // Draws the user's group with the process random source; none when the user is outside the test.
    virtual std::optional<DrawnGroup> GetRandomTestData() const = 0;
};

class IAbTestManifestModel {
public:
    virtual ~IAbTestManifestModel() = default;
    virtual std::shared_ptr<IAbTestDataModel> AbTest() const = 0;
    // Only the concrete model classes are kept; any other implementation is stored as null.
    virtual void SetAbTest(std::shared_ptr<IAbTestDataModel> value) = 0;
    virtual std::shared_ptr<IRemoteConfigModel> RemoteConfig() const = 0;
    virtual void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> value) = 0;
};

}  // namespace AbTest
