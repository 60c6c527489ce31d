// The shared part of the ad sources: the rotating queue, the loading cycle with its retries, and the hand-out of
// the ready content. Main thread only; every wait resumes there.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/api/IAdImpressionQueue.h"
#include "ads/crosspromo/sources/IAdSource.h"
#include "core/errors/Exception.h"
#include "core/tasks/Delay.h"
#include "telemetry/http/TaskExtensions.h"

namespace CrossPromo::Sources {

// Keeps one loaded ad ready behind the one on screen. RunLoadingCycleAsync takes records from
// impressionQueue, has the derived class load each through LoadAdContentAsync and parks the result
// in nextAdContent. ShowAd moves it to currentAdContent, which frees the slot, so the loop can
// load the next ad while the first is still showing. The impression result comes back to
// OnAdClosed, which disposes the content and frees the second slot. A queue must be set before the
// cycle starts, or the cycle ends at once, and a shared_ptr must own the object because
// shared_from_this is used.
template <class TAdContent, class TAdData>
class CommonAdSource : public IAdSource, public std::enable_shared_from_this<CommonAdSource<TAdContent, TAdData>> {
public:
    using ContentPtr = std::shared_ptr<TAdContent>;
    using DataPtr = std::shared_ptr<TAdData>;
    using Queue = ApiClient::IAdImpressionQueue<TAdData>;

    static constexpr int ReadyPollMilliseconds = 1000;
    static constexpr int NextRecordDelayMilliseconds = 2000;  // after a record failed all its attempts
    static constexpr int MaxLoadAttempts = 3;

    bool IsShowing() const override { return static_cast<bool>(currentAdContent); }
    bool IsAdAvailable() const override { return static_cast<bool>(nextAdContent); }
    const std::shared_ptr<Queue>& ImpressionQueue() const { return impressionQueue; }

    void ShowAd(const std::string& placement, ShowCallback callback) override {
        ContentPtr content = CheckoutAdContentToShow(placement, std::move(callback));
        if (!content) return;
        // Raised before ShowAdContent, because a show can end inside that call and closed would
        // then come before started.
        RaiseAdStartedEvent();
        ShowAdContent(placement, content);
    }

    Core::Task<void> RunLoadingCycleAsync(std::shared_ptr<Content::ContentProvider> cache,
                                          Core::CancellationToken token) override {
        // The coroutine frame holds this reference, so the source outlives the waits even if its
        // owner lets go.
        auto keepAlive = this->shared_from_this();
        if (!impressionQueue || impressionQueue->Count() == 0) {
            Log("[" + Identifier() + "] Shutdown loading cycle. Impression queue is empty.");
            co_return;
        }
        int retryDelay = 0;
        while (!token.IsCancellationRequested()) {
            if (nextAdContent) {
                // A checkout is noticed only at the next poll, so loading a replacement can start
                // up to about one second after the ready ad was taken.
                co_await Modules::Http::TaskExtensions::DelayWithoutException(ReadyPollMilliseconds, token);
                continue;
            }
            if (retryDelay > 0) {
                co_await Modules::Http::TaskExtensions::DelayWithoutException(retryDelay, token);
                retryDelay = 0;
                // A cancel during the delay must stop here, or a record would be taken from the
                // queue for nothing.
                if (token.IsCancellationRequested()) break;
            }
            DataPtr record = impressionQueue->GetNextItem();
            if (!record) {
                Log("[" + Identifier() + "] Impression queue is empty.");
                break;
            }
            ContentPtr content;
            bool failed = false;
            try {
                content = co_await LoadAdContentInternalAsync(record, cache, token);
            } catch (...) {
                // Cancellation lands here too; the loop condition then ends the cycle, and the
                // throw after the loop reports it.
                failed = true;
            }
            if (failed) {
                // A record that fails all three attempts costs 1000 + 2000 ms of waits between
                // them, then these 2000 ms before the next record: 5 s in total.
                retryDelay = NextRecordDelayMilliseconds;
                continue;
            }
            Log("[" + Identifier() + "] next ad content is available");
            // Stored before the event, so a listener that shows the ad at once finds it.
            nextAdContent = content;
            RaiseAdAvailableEvent();
        }
        Log("[" + Identifier() + "] Exit from loading cycle.");
        if (nextAdContent) nextAdContent->Dispose();
        nextAdContent.reset();
        currentAdContent.reset();  // a content on screen is disposed by its own close
        if (token.IsCancellationRequested()) throw Core::OperationCanceledException("The loading cycle was cancelled.");
    }

    void RaiseAdAvailableEvent() { CrossPromoService::Instance()->RaiseAdAvailableEvent(AdType()); }
    void RaiseAdStartedEvent() { CrossPromoService::Instance()->RaiseAdStartedEvent(AdType()); }
    void RaiseAdClosedEvent(const AdImpressionResult& result) {
        CrossPromoService::Instance()->RaiseAdClosedEvent(AdType(), result);
    }

protected:
    // An exception counts as a failed attempt, except OperationCanceledException, which ends the
    // attempts. The result must not be null, since the loop stores and announces it unchecked.
    virtual Core::Task<ContentPtr> LoadAdContentAsync(DataPtr record, std::shared_ptr<Content::ContentProvider> cache,
                                                      Core::CancellationToken token) = 0;
    virtual void ShowAdContent(const std::string& placement, const ContentPtr& content) = 0;

    void SetQueue(std::shared_ptr<Queue> queue) { impressionQueue = std::move(queue); }
    void RefreshQueue(std::shared_ptr<Queue> queue) {
        if (impressionQueue) {
            impressionQueue->RefreshQueue(*queue);
        } else {
            impressionQueue = std::move(queue);
        }
    }

    // The ready content becomes the shown one; the source's close handler runs before the caller's callback.
    ContentPtr CheckoutAdContentToShow(const std::string& placement, ShowCallback callback) {
        if (IsShowing()) {
            if (callback) callback(AdImpressionResult(AdImpressionStatus::Busy, placement));
            return nullptr;
        }
        if (!IsAdAvailable()) {
            if (callback) callback(AdImpressionResult(AdImpressionStatus::NotAvailable, placement));
            return nullptr;
        }
        currentAdContent = std::exchange(nextAdContent, nullptr);
        // Weak, because the source owns the content and a strong capture would form a cycle that
        // keeps both alive.
        std::weak_ptr<CommonAdSource> weak = this->shared_from_this();
        currentAdContent->AddImpressionCallback([weak](const AdImpressionResult& result) {
            if (auto self = weak.lock()) self->OnAdClosed(result);
        });
        // Added second, so the slot is already free when the caller hears of the close and may ask
        // for another ad.
        currentAdContent->AddImpressionCallback(std::move(callback));
        return currentAdContent;
    }

    static void Log(const std::string& message) { CrossPromoDebug::Log(message); }

private:
    void OnAdClosed(const AdImpressionResult& result) {
        Log("[" + Identifier() + "] ShowAdResult: " + result.ToString() + ".");
        // Dispose clears the content's callback list, but SetImpressionResult has already moved
        // that list out, so the caller's callback still runs.
        if (currentAdContent) currentAdContent->Dispose();
        currentAdContent.reset();
        RaiseAdClosedEvent(result);
    }

    // Up to three attempts, 1 s after the first failure and 2 s after the second.
    Core::Task<ContentPtr> LoadAdContentInternalAsync(DataPtr record, std::shared_ptr<Content::ContentProvider> cache,
                                                      Core::CancellationToken token) {
        int failures = 0;
        while (true) {
            try {
                co_await Modules::Http::TaskExtensions::WaitForInternetReachableAsync(token);
                ContentPtr content = co_await LoadAdContentAsync(record, cache, token);
                co_return content;
            } catch (const Core::OperationCanceledException&) {
                Log("[" + Identifier() + "] Cancel to download ad content.");
                throw;
            } catch (...) {
                ++failures;
                Log("[" + Identifier() + "] Failed to download ad content.");
                if (failures >= MaxLoadAttempts) throw Core::Exception("Failed to request ad content.");
            }
            // Placed after the handler because co_await is not allowed inside a catch block.
            co_await Core::Delay(failures == 1 ? 1000 : 2000, token);
        }
    }

    std::shared_ptr<Queue> impressionQueue;
    ContentPtr currentAdContent;
    ContentPtr nextAdContent;
};

}  // namespace CrossPromo::Sources
