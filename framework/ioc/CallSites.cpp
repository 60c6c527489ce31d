// Each plan hands itself to the visitor's operation for its own class.
#include "framework/ioc/CallSites.h"

#include "framework/ioc/ServiceProviderEngine.h"

namespace Modules::General::Ioc {

// Sends each plan to the visitor method for its concrete class: a caller holding just an ICallSite
// calls Accept, which passes the plan and the scope on and returns the visitor's result unchanged.
// Only the constant plan also works out a value here.
ConstantCallSite::ConstantCallSite(Core::Object implementationInstance)
    : implementationInstance(std::move(implementationInstance)) {}

// Leaves implementationInstance absent, which is what makes ImplementationInstance turn to the
// engine.
ConstantCallSite::ConstantCallSite(std::weak_ptr<ServiceProviderEngine> engine) : engine(std::move(engine)) {}

Core::Object ConstantCallSite::ImplementationInstance() const {
    if (implementationInstance) return implementationInstance;
    // Locked on each call, so the plan holds no lasting strong reference; once the engine is gone,
    // lock gives a null pointer.
    return Core::Object::From(engine.lock());
}

Core::Object ConstantCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstantCallSite(*this, scope);
}

Core::Object FactoryCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitFactoryCallSite(*this, scope);
}

Core::Object ActivatorCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitActivatorCallSite(*this, scope);
}

Core::Object ConstructorCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstructorCallSite(*this, scope);
}

Core::Object TransientCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitTransientCallSite(*this, scope);
}

Core::Object ScopedCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitScopedCallSite(*this, scope);
}

// Without this override the inherited one would call VisitScopedCallSite and cache the singleton
// in the requesting scope.
Core::Object SingletonCallSite::Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const {
    return visitor.VisitSingletonCallSite(*this, scope);
}

}  // namespace Modules::General::Ioc
