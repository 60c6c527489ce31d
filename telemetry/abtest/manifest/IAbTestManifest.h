// The local manifest as the service uses it: the stored assignment, and the filling of the test-data objects.
#pragma once

#include <optional>
#include <string>

#include "telemetry/abtest/TestsDataMap.h"

namespace AbTest {

class IAbTestManifestInfo {
public:
    virtual ~IAbTestManifestInfo() = default;
    virtual const std::optional<std::string>& AbTestGroupName() const = 0;
    virtual void SetAbTestGroupName(std::optional<std::string> value) = 0;
    virtual const std::optional<std::string>& ETag() const = 0;  // without quote marks
    virtual void SetETag(std::optional<std::string> value) = 0;
};

class IAbTestManifest {
public:
    virtual ~IAbTestManifest() = default;
    // Fills every object of the map, in the map's order, from the common data and then from the group's data.
    virtual void PopulateTestsData(const Modules::General::Abstraction::TestsDataMap& testsData) const = 0;
};

}  // namespace AbTest
