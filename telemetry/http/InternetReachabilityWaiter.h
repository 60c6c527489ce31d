// A decorator that holds its operation back until the device reports internet access.
#pragma once

#include <memory>
#include <utility>

#include "telemetry/http/IHttpOperation.h"
#include "telemetry/http/TaskExtensions.h"

namespace Modules::Http {

// Each send first waits for reachability and then passes the same token to the wrapped operation.
// A cancellation during the wait leaves before that operation is started. Reachability is not
// watched once the wrapped send has begun.
template <class TResponse>
class InternetReachabilityWaiter final : public IHttpPolicy<TResponse>,
                                         public std::enable_shared_from_this<InternetReachabilityWaiter<TResponse>> {
public:
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<TResponse>> operation)
        : operation(std::move(operation)) {}

    Core::Task<std::shared_ptr<TResponse>> SendAsync(Core::CancellationToken cancellationToken) override {
        // Holds this object, and so operation, across both waits even if the caller drops it.
        // Locking the weak pointer gives null instead of throwing when no shared_ptr owns the
        // object.
        auto keepAlive = this->weak_from_this().lock();
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        co_return co_await operation->SendAsync(cancellationToken);
    }

private:
    std::shared_ptr<IHttpOperation<TResponse>> operation;
};

struct InternetReachabilityWaiterExtensions {
    template <class Operation>
    static std::shared_ptr<InternetReachabilityWaiter<HttpResponseOf<Operation>>> AddInternetReachabilityWaiter(
        std::shared_ptr<Operation> operation) {
        return std::make_shared<InternetReachabilityWaiter<HttpResponseOf<Operation>>>(std::move(operation));
    }
};

}  // namespace Modules::Http
