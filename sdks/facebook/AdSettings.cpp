// The recorded data-processing options.
#include "sdks/facebook/AdSettings.h"

#include <mutex>

namespace AudienceNetwork {

namespace {
// Keeps a process-wide list of the data-processing options passed in, guarded by one mutex that
// each AdSettings method here takes before touching the list.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<DataProcessingOptionsCall>& Recorded() {
    static std::vector<DataProcessingOptionsCall> calls;
    return calls;
}
}  // namespace

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions) {
    std::lock_guard guard(Lock());
    // The two nullopt values tell this form apart from a call that passed 0 for country and state.
    Recorded().push_back({dataProcessingOptions, std::nullopt, std::nullopt});
}

void AdSettings::SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions, int country,
                                          int state) {
    std::lock_guard guard(Lock());
    Recorded().push_back({dataProcessingOptions, country, state});
}

std::vector<DataProcessingOptionsCall> AdSettings::Calls() {
    std::lock_guard guard(Lock());
    // The copy is made while the lock is held.
    return Recorded();
}

void AdSettings::ResetForTests() {
    std::lock_guard guard(Lock());
    Recorded().clear();
}

}  // namespace AudienceNetwork
