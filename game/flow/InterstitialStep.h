// A step of the game that waits for the interstitial of its placement: the ad manager answers every request
// exactly once, and the step goes on from that answer whatever it is.
#pragma once

#include <functional>
#include <string>

// The interstitial of the placement, then the step; at once without an ad manager.
void AfterInterstitial(const std::string& placement, std::function<void()> then);
