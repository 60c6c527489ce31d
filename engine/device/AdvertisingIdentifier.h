// The platform's asynchronous advertising-identifier request. This platform does not support it: a request is
// refused at once, and callers fall back to their own way. A test (or a platform layer that can) switches it on
// and then answers the waiting requests from whichever thread the platform would answer on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

class AdvertisingIdentifier {
public:
    AdvertisingIdentifier() = delete;

    using Delegate = std::function<void(std::string advertisingId, bool trackingEnabled, std::string errorMsg)>;

    // False, and the callback never runs, while the request is unsupported; otherwise the request waits for an
    // answer and true is returned. Any thread.
    static bool RequestAdvertisingIdentifierAsync(Delegate callback);

    static bool IsSupported();
    static void SetSupported(bool value);
    static std::size_t PendingCount();
    // Hands the answer to every waiting request, in request order, on the calling thread (outside the lock, so
    // a callback may request again; that request waits for the next answer). Returns how many were answered.
    static std::size_t AnswerPending(const std::string& advertisingId, bool trackingEnabled, const std::string& error);
    // Unsupported again, with no request waiting.
    static void ResetForTests();
};

}  // namespace Engine
