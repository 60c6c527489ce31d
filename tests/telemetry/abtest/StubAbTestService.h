// Base of the A/B-test service fakes: every slot but GetTestData answers as a ready service with nothing stored.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/IAbTestService.h"

namespace AbTestTests {

// Lets a fake define only the calls its test cares about and inherit neutral answers for the
// others. The setters discard their arguments, so reading a value back after setting it gives the
// fixed answer.
class StubAbTestService : public Modules::General::Abstraction::IAbTestService {
public:
    bool IsReady() const override { return true; }
    Modules::General::Abstraction::TestsDataMapPtr TestsData() const override { return nullptr; }
    void SetTestsData(Modules::General::Abstraction::TestsDataMapPtr) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    // Code run against such a fake must cope with null here, as well as from TestsData and
    // LoadServiceData.
    std::shared_ptr<AbTest::IAbTestManifestModel> RemoteManifestModel() const override { return nullptr; }
    std::string GetDefaultGroupName() const override { return "hardcoded"; }
    // No current group, although the default name is "hardcoded": the fake's player has not been
    // assigned to one.
    std::optional<std::string> CurrentGroupName() const override { return std::nullopt; }
    std::shared_ptr<Modules::General::Abstraction::IAbTestServiceData> LoadServiceData() override { return nullptr; }
    void SetManifest(std::shared_ptr<AbTest::IAbTestManifestModel>, std::string, AbTest::Json,
                     std::optional<std::string>) override {}
    void ResetAbTestData() override {}
};

}  // namespace AbTestTests
