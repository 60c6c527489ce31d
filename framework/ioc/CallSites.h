// Resolution plans: what to do for one registration (use an instance, call a factory or a constructor), wrapped by
// its lifetime's caching rule. Built once per registration, immutable, walked by a visitor on every request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/types/MemberInfo.h"
#include "framework/ioc/IServiceDescriptor.h"

namespace Modules::General::Ioc {

// Models a registration as a small tree of plans: a lifetime plan holds, through a shared pointer,
// the inner plan that produces the object. Running one is a double dispatch, in which Accept picks
// the visitor method by the plan's class and the visitor reads what it needs through the
// accessors. Plans have no setters and Accept is const, so what a request creates is kept in the
// scope, not in the plan. Constructor plans store the types of their dependencies rather than
// their plans, so those are looked up anew on each run.
class ServiceProviderEngine;
class ServiceProviderEngineScope;
class ICallSiteVisitor;

// Values 0 to 2 are the lifetime wrappers, 3 to 6 the plans that produce an object. Accept does
// not consult the kind; it relies on virtual calls alone.
enum class CallSiteKind : std::int32_t {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6,
};

class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const = 0;
    virtual Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

// Declared ahead because the visitor names the plan classes while their Accept methods name the
// visitor.
class ConstantCallSite;
class FactoryCallSite;
class ActivatorCallSite;
class ConstructorCallSite;
class TransientCallSite;
class ScopedCallSite;
class SingletonCallSite;

// A new plan class needs a method here and an Accept that calls it. Since the methods are pure
// virtual, a visitor that lacks one cannot be instantiated.
class ICallSiteVisitor {
public:
    virtual ~ICallSiteVisitor() = default;
    virtual Core::Object VisitTransientCallSite(const TransientCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitScopedCallSite(const ScopedCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitSingletonCallSite(const SingletonCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitActivatorCallSite(const ActivatorCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitConstructorCallSite(const ConstructorCallSite& site,
                                                  ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitConstantCallSite(const ConstantCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual Core::Object VisitFactoryCallSite(const FactoryCallSite& site, ServiceProviderEngineScope& scope) = 0;
};

class ConstantCallSite final : public ICallSite {
public:
    // Pass a present object: an absent one sends ImplementationInstance to the engine pointer,
    // which is empty for this constructor.
    explicit ConstantCallSite(Core::Object implementationInstance);
    // The container's own engine. Held weakly: the engine owns this plan, so a strong reference would keep the
    // engine alive for ever.
    explicit ConstantCallSite(std::weak_ptr<ServiceProviderEngine> engine);

    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    // Returns by value because the engine case creates its strong reference at the moment of the
    // call.
    Core::Object ImplementationInstance() const;

private:
    // Each constructor sets only one of these two fields, and this one is checked first.
    Core::Object implementationInstance;
    std::weak_ptr<ServiceProviderEngine> engine;
};

class FactoryCallSite final : public ICallSite {
public:
    explicit FactoryCallSite(ServiceFactory implementationFactory)
        : implementationFactory(std::move(implementationFactory)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    // The reference is valid only as long as the plan itself.
    const ServiceFactory& ImplementationFactory() const noexcept { return implementationFactory; }

private:
    ServiceFactory implementationFactory;
};

// For a type created without arguments: the visitor calls CreateInstance on it and resolves no
// dependencies.
class ActivatorCallSite final : public ICallSite {
public:
    explicit ActivatorCallSite(const Core::Type* implementationType) : implementationType(implementationType) {}
    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const Core::Type* ImplementationType() const noexcept { return implementationType; }

private:
    const Core::Type* implementationType;
};

// Holds one service type per constructor parameter, in parameter order, because results are passed
// by position. For a constructor taking (ILog, IClock) the list must be {ILog, IClock}.
class ConstructorCallSite final : public ICallSite {
public:
    // constructorInfo belongs to its type's descriptor, which lives for the whole process.
    ConstructorCallSite(const Core::ConstructorInfo* constructorInfo, std::vector<const Core::Type*> serviceTypes)
        : constructorInfo(constructorInfo), serviceTypes(std::move(serviceTypes)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    // Dereferenced without a test, so the plan must be built with a non-null constructor.
    const Core::ConstructorInfo& ConstructorInfo() const noexcept { return *constructorInfo; }
    const std::vector<const Core::Type*>& ServiceTypes() const noexcept { return serviceTypes; }

private:
    const Core::ConstructorInfo* constructorInfo;
    std::vector<const Core::Type*> serviceTypes;
};

// Remembers no result: two requests run the inner plan twice. They give two objects when that plan
// constructs one, but the same object when it is a constant.
class TransientCallSite final : public ICallSite {
public:
    explicit TransientCallSite(std::shared_ptr<const ICallSite> callSite) : callSite(std::move(callSite)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    // The inner plan must not be null, as it is dereferenced unchecked.
    const ICallSite& CallSite() const noexcept { return *callSite; }

private:
    std::shared_ptr<const ICallSite> callSite;
};

// Caches its inner plan's result in the requesting scope under CacheKey (the implementation type).
class ScopedCallSite : public ICallSite {
public:
    ScopedCallSite(std::shared_ptr<const ICallSite> callSite, const Core::Type* cacheKey)
        : callSite(std::move(callSite)), cacheKey(cacheKey) {}
    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
    const ICallSite& CallSite() const noexcept { return *callSite; }
    // Two plans with the same key share one instance per scope: if IReader and IWriter both lead
    // to a plan keyed by Store, the second request gets the object the first one made.
    const Core::Type* CacheKey() const noexcept { return cacheKey; }

private:
    std::shared_ptr<const ICallSite> callSite;
    const Core::Type* cacheKey;
};

// As ScopedCallSite, always in the root scope.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;
    // CallSite and CacheKey are inherited, which lets a visitor handle this plan as a
    // ScopedCallSite after choosing another scope.
    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    Core::Object Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override;
};

}  // namespace Modules::General::Ioc
