// What the host forwards of the application's life, and how a handler is placed in the dispatch order.
#pragma once

#include <memory>

#include "framework/host/AppHostLayer.h"

namespace Modules::Quarrin::Host {

// Declares the launch, resume, pause and quit callbacks, the descriptor that gives a handler its
// layer and order, and the dispatcher that holds descriptors. A handler carries no placement of
// its own, so one handler object can be wrapped in descriptors with different layers or orders.
// The dispatcher can be asked by descriptor or by bare handler, and TryGetDescriptor leads from
// the second to the first.
class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;
    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

class IAppLifecycleHandlerDescriptor {
public:
    virtual ~IAppLifecycleHandlerDescriptor() = default;
    // Returns a reference, so an implementation has to store the pointer; one made on the fly
    // would dangle.
    virtual const std::shared_ptr<IAppLifecycleHandler>& Handler() const = 0;
    virtual AppHostLayer Layer() const = 0;
    virtual int Order() const = 0;
};

// Fixed at construction.
class AppLifecycleHandlerDescriptor : public IAppLifecycleHandlerDescriptor {
public:
    // With the handler alone, the placement is the Application layer and order 0. A null handler
    // is stored unchecked.
    explicit AppLifecycleHandlerDescriptor(std::shared_ptr<IAppLifecycleHandler> handler,
                                           AppHostLayer layer = AppHostLayer::Application, int order = 0)
        : handler(std::move(handler)), layer(layer), order(order) {}
    // The reference lasts as long as this descriptor; copy the pointer to keep the handler longer.
    const std::shared_ptr<IAppLifecycleHandler>& Handler() const override { return handler; }
    AppHostLayer Layer() const override { return layer; }
    int Order() const override { return order; }

private:
    std::shared_ptr<IAppLifecycleHandler> handler;
    AppHostLayer layer;
    int order;
};

using AppLifecycleHandlerDescriptorPtr = std::shared_ptr<IAppLifecycleHandlerDescriptor>;

class IAppLifecycleDispatcher {
public:
    virtual ~IAppLifecycleDispatcher() = default;
    virtual int Count() const = 0;
    virtual void Add(const AppLifecycleHandlerDescriptorPtr& descriptor) = 0;
    virtual void Remove(const AppLifecycleHandlerDescriptorPtr& descriptor) = 0;
    // A literal nullptr fits both overloads equally and does not compile; pass a typed pointer.
    virtual void Remove(const std::shared_ptr<IAppLifecycleHandler>& handler) = 0;
    virtual bool Contains(const AppLifecycleHandlerDescriptorPtr& descriptor) const = 0;
    virtual bool Contains(const std::shared_ptr<IAppLifecycleHandler>& handler) const = 0;
    // The result tells whether a descriptor was found, so read the out parameter only after true.
    virtual bool TryGetDescriptor(const std::shared_ptr<IAppLifecycleHandler>& handler,
                                  AppLifecycleHandlerDescriptorPtr& descriptor) const = 0;
};

}  // namespace Modules::Quarrin::Host
