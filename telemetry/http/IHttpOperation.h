// Anything sent as one asynchronous HTTP exchange: a request, or a decorator wrapping another operation.
#pragma once

#include <memory>
#include <type_traits>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

namespace Modules::Http {

template <class TResponse>
class IHttpOperation {
public:
    virtual ~IHttpOperation() = default;
    // The token cancels the waits of this send and of everything it wraps.
    virtual Core::Task<std::shared_ptr<TResponse>> SendAsync(Core::CancellationToken cancellationToken) = 0;
};

// The response type an operation's task gives: IHttpGetResponse for an IHttpGetRequest, and so on.
template <class Operation>
using HttpResponseOf = typename std::invoke_result_t<decltype(&Operation::SendAsync), Operation&,
                                                     Core::CancellationToken>::ValueType::element_type;

// Marks a decorator: an operation that sends another one, maybe more than once.
template <class TResponse>
class IHttpPolicy : public IHttpOperation<TResponse> {};

}  // namespace Modules::Http
