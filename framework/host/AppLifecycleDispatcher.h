// Forwards launch, resume, pause and quit to handlers sorted by layer (descending) and order (ascending).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/host/IAppLifecycleHandler.h"

namespace Modules::Quarrin::Host {

// Adding or removing during a walk is queued and applied when the walk ends, so the change takes part from the
// next walk on.
class AppLifecycleDispatcher : public IAppLifecycleDispatcher {
public:
    int Count() const override { return static_cast<int>(descriptors.size()); }
    // Ignored when the handler is already registered.
    void Add(const AppLifecycleHandlerDescriptorPtr& descriptor) override;
    void Remove(const AppLifecycleHandlerDescriptorPtr& descriptor) override;
    void Remove(const std::shared_ptr<IAppLifecycleHandler>& handler) override;
    bool Contains(const AppLifecycleHandlerDescriptorPtr& descriptor) const override;
    bool Contains(const std::shared_ptr<IAppLifecycleHandler>& handler) const override;
    bool TryGetDescriptor(const std::shared_ptr<IAppLifecycleHandler>& handler,
                          AppLifecycleHandlerDescriptorPtr& descriptor) const override;

    // Launch and resume walk forward, pause and quit backward. An error from a handler ends the walk and
    // propagates; the walk's queued requests then wait for the next complete walk.
    void DispatchForward(const std::function<void(IAppLifecycleHandler&)>& step);
    void DispatchBackward(const std::function<void(IAppLifecycleHandler&)>& step);

private:
    void SortIfNeeded();
    void ApplyQueued();

    std::vector<AppLifecycleHandlerDescriptorPtr> descriptors;
    std::vector<AppLifecycleHandlerDescriptorPtr> descriptorsToAdd;
    std::vector<AppLifecycleHandlerDescriptorPtr> descriptorsToRemove;
    bool isSorted = true;
    bool isInProgress = false;
};

class AppLifecycleDispatcherExtensions {
public:
    AppLifecycleDispatcherExtensions() = delete;
    // The descriptor made, also when the dispatcher ignores it.
    static AppLifecycleHandlerDescriptorPtr Add(IAppLifecycleDispatcher& dispatcher,
                                                std::shared_ptr<IAppLifecycleHandler> handler,
                                                AppHostLayer layer = AppHostLayer::Application, int order = 0);
    static AppLifecycleHandlerDescriptorPtr Add(IAppLifecycleDispatcher& dispatcher,
                                                std::shared_ptr<IAppLifecycleHandler> handler, int order) {
        return Add(dispatcher, std::move(handler), AppHostLayer::Application, order);
    }
};

}  // namespace Modules::Quarrin::Host
