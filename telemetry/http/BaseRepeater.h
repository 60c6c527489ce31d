// A decorator that sends its operation again while the answer is an error code (400 and up), as its policy says.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/tasks/Delay.h"
#include "engine/loop/Debug.h"
#include "telemetry/http/IHttpOperation.h"

namespace Modules::Http {

// TResponse has ResponseCode(). Codes below 400 (0 and negative ones too) come back at once; an exception of the
// operation ends the send without a retry. Each wait is a Core::Delay bound to the token.
template <class TResponse>
class BaseRepeater : public IHttpPolicy<TResponse>, public std::enable_shared_from_this<BaseRepeater<TResponse>> {
public:
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<TResponse>> operation) : operation(std::move(operation)) {}

    Core::Task<std::shared_ptr<TResponse>> SendAsync(Core::CancellationToken cancellationToken) override {
        // The builders hand out temporaries, so a send keeps its repeater alive until it ends.
        auto keepAlive = this->weak_from_this().lock();
        Reset();
        std::shared_ptr<TResponse> response = co_await operation->SendAsync(cancellationToken);
        while (response->ResponseCode() >= 400) {
            int delay = GetNextDelayTime();
            if (delay < 0) break;
            Engine::Debug::Log("[BaseRepeater] Retry to perform operation in " + std::to_string(delay) +
                               " milliseconds.");
            co_await Core::Delay(delay, cancellationToken);
            response = co_await operation->SendAsync(cancellationToken);
        }
        co_return response;
    }

protected:
    virtual int GetNextDelayTime() = 0;  // milliseconds before the next send; negative: stop
    virtual void Reset() = 0;            // at the start of every SendAsync

    std::shared_ptr<IHttpOperation<TResponse>> operation;
};

}  // namespace Modules::Http
