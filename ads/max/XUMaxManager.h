// The static MAX facade: the consent the ad service last handed over, and the mediation debugger.
#pragma once

#include <atomic>

namespace Modules::Max {

class XUMaxManager {
public:
    XUMaxManager() = delete;

    static bool HasUserConsent();  // false until SetUserConsent
    static void SetUserConsent(bool isConsentAvailable);
    static void ShowMediationDebugger();

    static void ResetForTests();
};

}  // namespace Modules::Max
