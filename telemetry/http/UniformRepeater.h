// The retry policy with one fixed wait: by default a request is sent at most twice, one second apart.
#pragma once

#include <memory>
#include <utility>

#include "telemetry/http/BaseRepeater.h"

namespace Modules::Http {

// Answers with the same Delay until the count of calls reaches MaxAttempts, then with -1. The
// count lives in attempt, and Reset must clear it before a new series or that series would start
// with sends already used up.
template <class TResponse>
class UniformRepeater final : public BaseRepeater<TResponse> {
public:
    using BaseRepeater<TResponse>::BaseRepeater;

    int Delay = 1000;     // milliseconds between sends
    int MaxAttempts = 2;  // sends in all; 0 or less: no limit

protected:
    int GetNextDelayTime() override {
        // With the default 2, the first call counts 1 and gives 1000, the second counts 2 and
        // gives -1. With no limit the count does not move, so it cannot overflow.
        if (MaxAttempts > 0 && ++attempt >= MaxAttempts) return -1;
        return Delay;
    }
    void Reset() override { attempt = 0; }

private:
    int attempt = 0;
};

struct UniformRepeaterExtensions {
    template <class Operation>
    static std::shared_ptr<UniformRepeater<HttpResponseOf<Operation>>> AddUniformRepeater(
        std::shared_ptr<Operation> operation) {
        return std::make_shared<UniformRepeater<HttpResponseOf<Operation>>>(std::move(operation));
    }
    template <class TResponse>
    static std::shared_ptr<UniformRepeater<TResponse>> SetDelay(std::shared_ptr<UniformRepeater<TResponse>> repeater,
                                                                int delay) {
        repeater->Delay = delay;
        return repeater;
    }
    template <class TResponse>
    static std::shared_ptr<UniformRepeater<TResponse>> SetMaxAttempts(
        std::shared_ptr<UniformRepeater<TResponse>> repeater, int maxAttempts) {
        repeater->MaxAttempts = maxAttempts;
        return repeater;
    }
    template <class TResponse>
    static std::shared_ptr<UniformRepeater<TResponse>> MakeInfinity(
        std::shared_ptr<UniformRepeater<TResponse>> repeater) {
        // Zero fails the limit test in GetNextDelayTime, so -1 is never returned from there.
        return SetMaxAttempts(std::move(repeater), 0);
    }
};

}  // namespace Modules::Http
