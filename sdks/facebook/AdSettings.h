// Stand-in of the Facebook ad network SDK's data-processing options; records every call in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace AudienceNetwork {

// One recorded call; country and state are absent for the options-only form.
struct DataProcessingOptionsCall {
    std::vector<std::string> options;
    std::optional<int> country;
    std::optional<int> state;
    friend bool operator==(const DataProcessingOptionsCall&, const DataProcessingOptionsCall&) = default;
};

// All members are static and thread-safe.
class AdSettings {
public:
    AdSettings() = delete;

    static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions);
    static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions, int country, int state);

    static std::vector<DataProcessingOptionsCall> Calls();
    static void ResetForTests();
};

}  // namespace AudienceNetwork
