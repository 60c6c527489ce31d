// The MAX facade's consent flag.
#include "ads/max/XUMaxManager.h"

#include <string>

#include "framework/helpers/CustomDebug.h"
#include "sdks/max/MaxSdk.h"

namespace Modules::Max {

namespace {
// Holds one process-wide consent flag that SetUserConsent logs and overwrites and HasUserConsent
// returns, and forwards the debugger call to the SDK. The flag is atomic, so threads can read and
// write it without a lock.
std::atomic<bool> hasUserConsent{false};
}  // namespace

bool XUMaxManager::HasUserConsent() { return hasUserConsent.load(); }

void XUMaxManager::SetUserConsent(bool isConsentAvailable) {
    General::CustomDebug::Log(std::string("[SetUserConsent] XUMaxManager isConsentAvailable: ") +
                              (isConsentAvailable ? "True" : "False"));
    hasUserConsent = isConsentAvailable;
}

void XUMaxManager::ShowMediationDebugger() { AppLovinMax::MaxSdk::ShowMediationDebugger(); }

void XUMaxManager::ResetForTests() { hasUserConsent = false; }

}  // namespace Modules::Max
