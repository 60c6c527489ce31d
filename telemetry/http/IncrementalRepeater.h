// The retry policy whose wait grows by its base each time: by default three sends, waiting 1000 then 2000 ms.
#pragma once

#include <memory>
#include <utility>

#include "telemetry/http/BaseRepeater.h"

namespace Modules::Http {

template <class TResponse>
class IncrementalRepeater final : public BaseRepeater<TResponse> {
public:
    using BaseRepeater<TResponse>::BaseRepeater;

    int BaseDelay = 1000;  // milliseconds; the n-th wait is n times this
    int MaxDelay = 0;      // cap on a wait; 0: none
    int MaxAttempts = 3;   // sends in all; 0 or less: no limit

protected:
    int GetNextDelayTime() override {
        ++attempt;
        if (MaxAttempts > 0 && attempt >= MaxAttempts) return -1;
        int delay = BaseDelay * attempt;
        return MaxDelay > 0 && MaxDelay < delay ? MaxDelay : delay;
    }
    void Reset() override { attempt = 0; }

private:
    int attempt = 0;
};

struct IncrementalRepeaterExtensions {
    template <class Operation>
    static std::shared_ptr<IncrementalRepeater<HttpResponseOf<Operation>>> AddIncrementalRepeater(
        std::shared_ptr<Operation> operation) {
        return std::make_shared<IncrementalRepeater<HttpResponseOf<Operation>>>(std::move(operation));
    }
    template <class TResponse>
    static std::shared_ptr<IncrementalRepeater<TResponse>> SetBaseDelay(
        std::shared_ptr<IncrementalRepeater<TResponse>> repeater, int delay) {
        repeater->BaseDelay = delay;
        return repeater;
    }
    template <class TResponse>
    static std::shared_ptr<IncrementalRepeater<TResponse>> SetMaxDelay(
        std::shared_ptr<IncrementalRepeater<TResponse>> repeater, int delay) {
        repeater->MaxDelay = delay;
        return repeater;
    }
    template <class TResponse>
    static std::shared_ptr<IncrementalRepeater<TResponse>> SetMaxAttempts(
        std::shared_ptr<IncrementalRepeater<TResponse>> repeater, int maxAttempts) {
        repeater->MaxAttempts = maxAttempts;
        return repeater;
    }
    template <class TResponse>
    static std::shared_ptr<IncrementalRepeater<TResponse>> MakeInfinity(
        std::shared_ptr<IncrementalRepeater<TResponse>> repeater) {
        return SetMaxAttempts(std::move(repeater), 0);
    }
};

}  // namespace Modules::Http
