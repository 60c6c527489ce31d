// A loaded cross-promotion ad: the promoted app's record and its cached creatives, shown at most once.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ads/crosspromo/AdImpressionResult.h"

namespace CrossPromo::Sources {

using ImpressionCallback = std::function<void(const AdImpressionResult&)>;

template <class TAdData>
class IAdContent {
public:
    virtual ~IAdContent() = default;
    virtual const std::shared_ptr<TAdData>& AdData() const = 0;
    virtual void AddImpressionCallback(ImpressionCallback callback) = 0;
    // Runs the callbacks added so far once, in the order added; later calls do nothing.
    virtual void SetImpressionResult(const AdImpressionResult& result) = 0;
    // Forgets the callbacks and gives back the content's references on its files; only the source disposes.
    virtual void Dispose() = 0;
};

// The callbacks and the record every content holds.
template <class TAdData>
class AdContent : public IAdContent<TAdData> {
public:
    explicit AdContent(std::shared_ptr<TAdData> adData) : adData(std::move(adData)) {}

    const std::shared_ptr<TAdData>& AdData() const override { return adData; }
    void AddImpressionCallback(ImpressionCallback callback) override {
        if (callback) impressionCallback.push_back(std::move(callback));
    }
    // The callbacks are taken before any runs, so one that closes or disposes the content cannot run twice.
    void SetImpressionResult(const AdImpressionResult& result) override {
        auto callbacks = std::exchange(impressionCallback, {});
        for (auto& callback : callbacks) callback(result);
    }

protected:
    void ForgetCallbacks() { impressionCallback.clear(); }

private:
    std::shared_ptr<TAdData> adData;
    std::vector<ImpressionCallback> impressionCallback;
};

}  // namespace CrossPromo::Sources
