// A reward offer's rewarded video: without network the no-internet popup, otherwise the button's waiting look
// while the request waits for its video, then the answer.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "ui/kit/AdsButtonInternetChecker.h"

namespace RewardedVideoOffer {

// onResult(true) only for Success; the waiting look ends with any answer and with a cancelled request. onStart
// runs when the video starts. False when the network was missing and nothing was asked.
bool Ask(const std::string& placement, const Engine::Ref<AdsButtonInternetChecker>& checker,
         const Engine::Ref<Engine::Transform>& popupRoot, std::function<void(bool)> onResult,
         std::function<void()> onStart = {});

}  // namespace RewardedVideoOffer
