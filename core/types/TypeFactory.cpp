// Descriptor creation, interning and the lazy, once-per-binding run of registrations.
//
// Two locks: the registry lock guards the interning tables and is never held while other code runs; the
// description lock (re-entrant, one for all types) is held while a registration body runs, so bodies that
// name each other never wait in a circle. Creating a descriptor (ShellOf) takes only the registry lock.
#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "core/errors/Exception.h"
#include "core/types/Array.h"
#include "core/types/ClassName.h"
#include "core/types/TypeDetails.h"

namespace Core {

namespace {

// Makes descriptors in two steps: a shell with its names and identity comes first, its bases and
// members later. Named types go through NewNamed, while generic instances and arrays are looked up
// in the interning tables and created when absent. An accessor that needs details goes through
// Details and EnsureDescribed to Describe, which runs the bound class's registration or derives
// the details from the definition or element, then hands them to Publish. Two generation numbers
// on the Type decide whether that work is due, so binding a C++ class to an instance already
// described causes one more description. CreateComplete and Define skip the lazy step and publish
// at once.
struct Registry {
    std::mutex mutex;
    // Array descriptors made at run time are not entered here: they all carry typeid(Array), so
    // that class could not lead back to one of them.
    std::unordered_map<std::type_index, const Type*> bound;
    // Every registered C++ type's descriptor maker, filled before main (IndexType), so a lookup by C++ class
    // finds a class whose descriptor nobody has asked for yet.
    std::unordered_map<std::type_index, const Type* (*)()> makers;
    std::map<std::vector<const Type*>, const Type*> generics;  // key: definition, then arguments
    std::map<std::pair<const Type*, int>, const Type*> arrays;
    std::vector<std::unique_ptr<Type>> owned;
    std::vector<std::unique_ptr<detail::TypeDetails>> details;  // every published generation stays readable
    // Atomic because IsVoid reads it without the registry lock.
    std::atomic<const Type*> voidType{nullptr};
};

// Never destroyed: descriptors must outlive every static that refers to them.
Registry& TheRegistry() {
    static Registry* const registry = new Registry();
    return *registry;
}

// Lock order is this one first, then the registry lock, as Describe and Publish take them. Taking
// them the other way round could deadlock.
std::recursive_mutex& DescriptionLock() {
    static std::recursive_mutex* const lock = new std::recursive_mutex();
    return *lock;
}

// What Details returns while a type has nothing published, so callers always get a valid
// reference.
const detail::TypeDetails& EmptyDetails() {
    static const detail::TypeDetails* const empty = new detail::TypeDetails();
    return *empty;
}

// The upcast of array descriptors to their base: both stand for the C++ class Array, so the
// pointer needs no adjustment.
void* SameInstance(void* pointer) { return pointer; }

// Rank 1 gives "[]", rank 3 gives "[,,]". The rank must be at least 1, which MakeArrayType checks;
// 0 would wrap to a huge length.
std::string ArraySuffix(int rank) { return "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]"; }

// The member pointer selects which name of each type is used, so one loop serves Name, FullName
// and ToString. No lock is taken, which matters because NewGenericInstance calls it with the
// registry lock held.
std::string Join(const std::vector<const Type*>& types, const std::string& (Type::*part)() const noexcept) {
    std::string text;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) text += ',';
        text += (types[i]->*part)();
    }
    return text;
}

// Replaces a definition's parameters by an instance's arguments inside a base written over the parameters.
const Type* Substitute(const Type* type, const std::vector<const Type*>& parameters,
                       const std::vector<const Type*>& arguments) {
    // Closed types and null come back as they are, which also ends the recursion. For
    // IEnumerable<T> with parameters {T} and arguments {Int32}, the argument T becomes Int32 and
    // the result is the interned IEnumerable<Int32>.
    if (!type || !type->ContainsGenericParameters()) return type;
    if (type->IsGenericParameter()) {
        // Parameters are matched by pointer, not by name: a nested type has its own copy of an
        // enclosing T, and that copy is a different parameter. The two vectors must run in
        // parallel.
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i] == type) return arguments[i];
        }
        // A parameter of some other definition stays open.
        return type;
    }
    if (type->IsArray())
        return Substitute(type->GetElementType(), parameters, arguments)->MakeArrayType(type->GetArrayRank());
    if (type->IsGenericType()) {
        std::vector<const Type*> substituted;
        bool changed = false;
        for (const Type* argument : type->GetGenericArguments()) {
            substituted.push_back(Substitute(argument, parameters, arguments));
            changed = changed || substituted.back() != argument;
        }
        // MakeGenericType takes the registry lock, so Substitute must not be called with that lock
        // held.
        if (changed) return Type::MakeGenericType(type->GetGenericTypeDefinition(), substituted);
    }
    return type;
}
}  // namespace

namespace detail {

// Takes the registry lock, which is not recursive. Code that already holds it, such as
// MakeGenericType, appends to owned directly instead.
void TypeFactory::Own(Type* type) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.owned.emplace_back(type);
}

Type* TypeFactory::NewNamed(TypeKind kind, const std::string& namespaceName, const std::string& name,
                            const Type* declaringType, const std::vector<GenericParameter>& ownParameters,
                            bool isAbstract) {
    if (name.empty()) throw ArgumentException("A type needs a name.", "name");
    // The parameters of the enclosing type are copied by name further down. A constructed type
    // would supply its arguments there, so a parameter named "Int32" would appear.
    if (declaringType && (declaringType->IsConstructedGenericType() || declaringType->IsArray() ||
                          declaringType->IsGenericParameter())) {
        throw ArgumentException("A nested type is declared in a type definition, not in '" + declaringType->ToString() +
                                    "'; name it as a generic instance instead.",
                                "declaringType");
    }
    auto type = std::unique_ptr<Type>(new Type());
    type->kind = kind;
    type->isAbstract = isAbstract || kind == TypeKind::Interface;
    type->declaringType = declaringType;
    // The suffix counts only the type's own parameters: Inner without any, declared in Outer`1,
    // stays "Inner" although it is generic through Outer.
    type->name = ownParameters.empty() ? name : name + "`" + std::to_string(ownParameters.size());
    type->namespaceName = declaringType ? declaringType->Namespace() : namespaceName;
    if (declaringType) {
        type->fullName = declaringType->FullName() + "+" + type->name;
    } else {
        type->fullName = type->namespaceName.empty() ? type->name : type->namespaceName + "." + type->name;
    }
    type->runtimeName = type->fullName;

    // Enclosing parameters go first, then the type's own, and positions count through both: in
    // Outer<T>.Inner<U>, T has position 0 and U position 1. Each becomes a new descriptor, even
    // those repeated from the enclosing type.
    std::vector<GenericParameter> parameters;
    if (declaringType) {
        for (const Type* inherited : declaringType->GetGenericArguments()) {
            parameters.push_back(GenericParameter{inherited->Name(), inherited->Variance()});
        }
    }
    parameters.insert(parameters.end(), ownParameters.begin(), ownParameters.end());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        auto parameter = std::unique_ptr<Type>(new Type());
        parameter->isGenericParameter = true;
        parameter->containsGenericParameters = true;
        parameter->name = parameters[i].name;
        parameter->namespaceName = type->namespaceName;
        parameter->fullName = parameters[i].name;
        parameter->runtimeName = parameters[i].name;
        // The raw pointer stays valid after release() below, since ownership moves but the object
        // does not.
        parameter->declaringType = type.get();
        parameter->genericParameterPosition = static_cast<int>(i);
        parameter->variance = parameters[i].variance;
        type->genericArguments.push_back(parameter.get());
        Own(parameter.release());
    }
    if (!parameters.empty()) {
        // Pointing at itself is what marks a definition: IsGenericTypeDefinition tests for exactly
        // this. For a non-generic type the field stays null.
        type->definition = type.get();
        type->containsGenericParameters = true;
        type->runtimeName = type->fullName + "[" + Join(type->genericArguments, &Type::Name) + "]";
    }
    Type* created = type.release();
    Own(created);
    return created;
}

// Runs with the registry lock held, so it only reads fields and must not call anything that takes
// the lock. The caller has checked the arguments and must store the returned pointer in owned.
Type* TypeFactory::NewGenericInstance(const Type* definition, const std::vector<const Type*>& arguments) {
    auto type = std::unique_ptr<Type>(new Type());
    type->kind = definition->kind;
    type->isAbstract = definition->isAbstract;
    type->name = definition->name;
    type->namespaceName = definition->namespaceName;
    // Still the enclosing definition, even when the instance closes the enclosing type's
    // parameters too.
    type->declaringType = definition->declaringType;
    type->definition = definition;
    type->genericArguments = arguments;
    type->containsGenericParameters =
        std::any_of(arguments.begin(), arguments.end(), [](const Type* a) { return a->ContainsGenericParameters(); });
    type->fullName = definition->fullName + "[" + Join(arguments, &Type::FullName) + "]";
    // Starts from the definition's fullName because its runtimeName already ends in a parameter
    // list. The two names differ when an argument is itself a definition: FullName shows
    // "Lib.List`1" inside the brackets, ToString shows "Lib.List`1[T]".
    type->runtimeName = definition->fullName + "[" + Join(arguments, &Type::ToString) + "]";
    return type.release();
}

// Like NewGenericInstance, runs under the registry lock and leaves ownership to the caller. The
// suffix goes after the element's name, so a rank 2 array of Int32[] is named "Int32[][,]".
Type* TypeFactory::NewArray(const Type* element, int rank) {
    auto type = std::unique_ptr<Type>(new Type());
    type->kind = TypeKind::Class;
    type->elementType = element;
    type->rank = rank;
    type->name = element->name + ArraySuffix(rank);
    type->namespaceName = element->namespaceName;
    type->fullName = element->fullName + ArraySuffix(rank);
    type->runtimeName = element->runtimeName + ArraySuffix(rank);
    type->containsGenericParameters = element->containsGenericParameters;
    // Set without a describeFunction and without raising wantedGeneration, so Describe takes the
    // DescribeWithoutClass path for arrays.
    type->cppType.store(&typeid(Array), std::memory_order_release);
    return type.release();
}

void TypeFactory::Publish(const Type& type, std::unique_ptr<TypeDetails> details, int generation) {
    const TypeDetails* published = details.get();
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        // The registry takes ownership before the pointer becomes visible and never drops an
        // entry, so a reference from an earlier generation survives a later description.
        registry.details.push_back(std::move(details));
    }
    // The pointer must be stored before the generation. A reader that sees the new generation in
    // EnsureDescribed then also sees these details; in the reverse order it could skip Describe
    // and read the old pointer or null.
    type.details.store(published, std::memory_order_release);
    type.describedGeneration.store(generation, std::memory_order_release);
}

const Type* TypeFactory::CreateComplete(const ShellSpec& spec, TypeDetails details, const std::type_info* cppType,
                                        bool isPrimitive) {
    Type* type = NewNamed(spec.kind, spec.namespaceName, spec.name, spec.declaringType, {}, spec.isAbstract);
    type->isPrimitive = isPrimitive;
    // The lock ends with this block, because Publish takes the same non-recursive mutex.
    if (cppType) {
        type->cppType.store(cppType, std::memory_order_release);
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.bound[std::type_index(*cppType)] = type;
    }
    // Generation 0 equals the initial wantedGeneration, so Describe has nothing to do for this
    // type.
    Publish(*type, std::make_unique<TypeDetails>(std::move(details)), 0);
    return type;
}

const Type* TypeFactory::CreateBound(const ShellSpec& spec, const std::type_info& cppType, DescribeFunction describe) {
    Type* type;
    if (spec.genericDefinition) {
        // Interning may return an instance that run-time code made earlier; binding then upgrades
        // that same object and pointers already handed out stay valid. Both branches take the
        // registry lock themselves, so they come before it is acquired here.
        type = const_cast<Type*>(Type::MakeGenericType(spec.genericDefinition, spec.genericArguments));
    } else {
        type = NewNamed(spec.kind, spec.namespaceName, spec.name, spec.declaringType, {}, spec.isAbstract);
    }
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const std::type_info* current = type->cppType.load(std::memory_order_acquire);
    // Compares the type_info objects by value, since one class may have several of them at
    // different addresses.
    if (current && *current != cppType) {
        throw InvalidOperationException("The type '" + type->runtimeName + "' is already bound to another C++ class.");
    }
    // Binding the same class again changes nothing here. On a first binding wantedGeneration goes
    // from 0 to 1: an instance already described at generation 0 no longer matches and is
    // described again with the new function, while one not yet described is at -1 and runs once.
    if (!current) {
        type->describeFunction = describe;
        type->cppType.store(&cppType, std::memory_order_release);
        type->wantedGeneration.fetch_add(1, std::memory_order_acq_rel);
    }
    registry.bound[std::type_index(cppType)] = type;
    return type;
}

void TypeFactory::Describe(const Type& type) {
    std::lock_guard<std::recursive_mutex> guard(DescriptionLock());
    // Checked again under the lock, as another thread may have finished the description while this
    // one waited.
    if (type.describedGeneration.load(std::memory_order_acquire) ==
        type.wantedGeneration.load(std::memory_order_acquire))
        return;
    // The description lock admits one thread at a time, so a set flag can only mean re-entry on
    // this thread. The caller gets the previously published details, or empty ones.
    if (type.describing) return;  // asked again from inside its own registration: the descriptor is enough
    DescribeFunction describe;
    int generation;
    {
        // Function and generation are read together under the lock CreateBound writes them with,
        // so they belong to the same binding. If a class is bound while the body runs, 0 is
        // published against a wanted 1 and the next access describes again. The lock is released
        // before the body, which may create descriptors itself.
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        describe = type.describeFunction;
        generation = type.wantedGeneration.load(std::memory_order_acquire);
    }
    auto details = std::make_unique<TypeDetails>();
    type.describing = true;
    try {
        if (describe) {
            describe(type, *details);
        } else {
            DescribeWithoutClass(type, *details);
        }
    } catch (...) {
        type.describing = false;
        throw;
    }
    type.describing = false;
    Publish(type, std::move(details), generation);
}

const TypeDetails& TypeFactory::DetailsOf(const Type& type) { return type.Details(); }

void TypeFactory::DescribeWithoutClass(const Type& type, TypeDetails& details) {
    if (type.IsArray()) {
        details.baseType = BaseLink{KnownTypes::Array(), &SameInstance};
        const Type* element = type.GetElementType();
        // The upcasts are null because these interfaces are linked by descriptor alone; element
        // access goes through the list functions instead.
        details.interfaces.push_back(BaseLink{KnownTypes::IReadOnlyListOfT()->MakeGenericType({element}), nullptr});
        details.interfaces.push_back(BaseLink{KnownTypes::NonGenericIList(), nullptr});
        details.list = ArrayListAccess();
    } else if (type.IsGenericParameter()) {
        details.baseType = BaseLink{KnownTypes::Object(), nullptr};
    } else if (type.IsConstructedGenericType()) {
        const Type* definition = type.GetGenericTypeDefinition();
        // May describe the definition first, which works inside a running description because the
        // description lock is re-entrant.
        const TypeDetails& open = DetailsOf(*definition);
        const auto& parameters = definition->GetGenericArguments();
        const auto& arguments = type.GetGenericArguments();
        // A definition of List<T> with base Collection<T> gives List<Int32> the base
        // Collection<Int32>. Bases, interfaces and attributes are carried over; constructors,
        // fields, properties and methods are not.
        if (open.baseType) details.baseType = BaseLink{Substitute(open.baseType->type, parameters, arguments), nullptr};
        for (const BaseLink& link : open.interfaces) {
            details.interfaces.push_back(BaseLink{Substitute(link.type, parameters, arguments), nullptr});
        }
        details.attributes = open.attributes;
    }
}

void TypeFactory::RememberVoid(const Type* type) { TheRegistry().voidType.store(type, std::memory_order_release); }

// False for null, even before RememberVoid has run, when the stored pointer is null as well.
bool TypeFactory::IsVoid(const Type* type) {
    return type && type == TheRegistry().voidType.load(std::memory_order_acquire);
}

void AddToTypeIndex(const std::type_info& cppType, const Type* (*make)()) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // The first maker registered for a class stays; emplace ignores later ones.
    registry.makers.emplace(std::type_index(cppType), make);
}

const Type* FindBoundType(const std::type_info& cppType) { return FindType(cppType); }

// A type without a C++ class matches none, and null gives false.
bool IsBoundTo(const Type* type, const std::type_info& cppType) {
    if (!type) return false;
    const std::type_info* bound = type->CppType();
    return bound && *bound == cppType;
}

// A null source type is reported as a null reference, not as a failed cast; a null target appears
// as "?" in the message.
void ThrowInvalidCast(const Type* from, const Type* to) {
    if (!from) throw NullReferenceException();
    throw InvalidCastException("Unable to cast object of type '" + from->ToString() + "' to type '" +
                               (to ? to->ToString() : std::string("?")) + "'.");
}

void ThrowNotBound(const Type* type) {
    throw InvalidOperationException("The type '" + type->ToString() + "' has no C++ class to hold its instances.");
}

}  // namespace detail

// Returns the bound descriptor, else creates it through its registered maker, else null for a
// class that has neither.
const Type* FindType(std::type_index cppType) {
    KnownTypes::Object();  // the built-in descriptors are bound together on first use of any
    const Type* (*make)() = nullptr;
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto found = registry.bound.find(cppType);
        if (found != registry.bound.end()) return found->second;
        auto maker = registry.makers.find(cppType);
        if (maker == registry.makers.end()) return nullptr;
        make = maker->second;
    }
    return make();  // outside the lock: creating a descriptor takes it
}

const Type* Type::Define(const TypeDefinition& definition) {
    // The shell comes first because both callbacks need its parameter descriptors: a base such as
    // IEnumerable<T> must be built over these very pointers for Substitute to find them later.
    Type* type =
        detail::TypeFactory::NewNamed(definition.kind, definition.namespaceName, definition.name,
                                      definition.declaringType, definition.genericParameters, definition.isAbstract);
    auto details = std::make_unique<detail::TypeDetails>();
    std::span<const Type* const> parameters(type->genericArguments);
    if (definition.baseType) {
        // A callback that returns null leaves the type without a base, whereas an empty callback
        // selects the default for the kind below.
        if (const Type* base = definition.baseType(parameters)) details->baseType = detail::BaseLink{base, nullptr};
    } else {
        switch (definition.kind) {
            case TypeKind::Class:
                details->baseType = detail::BaseLink{KnownTypes::Object(), nullptr};
                break;
            case TypeKind::Struct:
                details->baseType = detail::BaseLink{KnownTypes::ValueType(), nullptr};
                break;
            case TypeKind::Enum:
                details->baseType = detail::BaseLink{KnownTypes::Enum(), nullptr};
                break;
            case TypeKind::Interface:
                break;
        }
    }
    if (definition.interfaces) {
        for (const Type* contract : definition.interfaces(parameters)) {
            details->interfaces.push_back(detail::BaseLink{contract, nullptr});
        }
    }
    detail::TypeFactory::Publish(*type, std::move(details), 0);
    return type;
}

const Type* Type::MakeGenericType(const Type* definition, std::span<const Type* const> arguments) {
    if (!definition) throw ArgumentNullException("genericTypeDefinition");
    if (!definition->IsGenericTypeDefinition()) {
        throw InvalidOperationException(definition->ToString() +
                                        " is not a GenericTypeDefinition. MakeGenericType may only be called on a "
                                        "type for which Type.IsGenericTypeDefinition is true.");
    }
    if (arguments.size() != definition->genericArguments.size()) {
        throw ArgumentException(
            "The number of generic arguments provided doesn't equal the arity of the generic type definition.",
            "instantiation");
    }
    for (const Type* argument : arguments) {
        if (!argument) throw ArgumentNullException("typeArguments");
        if (detail::TypeFactory::IsVoid(argument)) {
            throw ArgumentException("The type 'System.Void' may not be used as a type argument.", "typeArguments");
        }
    }
    // The counts are known to match here, so the comparison cannot run past the end. Returning the
    // definition keeps List<T> over its own T from becoming a second descriptor.
    if (std::equal(arguments.begin(), arguments.end(), definition->genericArguments.begin())) return definition;

    // Order counts: {Map, Int32, String} and {Map, String, Int32} are different keys.
    std::vector<const Type*> key{definition};
    key.insert(key.end(), arguments.begin(), arguments.end());
    Registry& registry = TheRegistry();
    // Search and insertion share one lock, so two threads asking for the same instance get the
    // same pointer.
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto found = registry.generics.find(key);
    if (found != registry.generics.end()) return found->second;
    Type* type = detail::TypeFactory::NewGenericInstance(definition, {arguments.begin(), arguments.end()});
    registry.owned.emplace_back(type);
    registry.generics.emplace(std::move(key), type);
    return type;
}

const Type* Type::MakeGenericType(std::initializer_list<const Type*> arguments) const {
    return MakeGenericType(this, std::span<const Type* const>(arguments.begin(), arguments.size()));
}

const Type* Type::MakeArrayType(int arrayRank) const {
    if (arrayRank < 1 || arrayRank > 32) throw ArgumentOutOfRangeException("rank");
    if (detail::TypeFactory::IsVoid(this)) throw NotSupportedException("Arrays of System.Void are not supported.");
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // The element is part of the key by identity, so an array of arrays is simply an entry whose
    // element is another array descriptor.
    auto key = std::make_pair(this, arrayRank);
    auto found = registry.arrays.find(key);
    if (found != registry.arrays.end()) return found->second;
    Type* type = detail::TypeFactory::NewArray(this, arrayRank);
    registry.owned.emplace_back(type);
    registry.arrays.emplace(key, type);
    return type;
}

// ---- description ----

void Type::EnsureDescribed() const {
    // The usual path, without a lock. A new descriptor has -1 against 0 or more and goes to
    // Describe.
    if (describedGeneration.load(std::memory_order_acquire) == wantedGeneration.load(std::memory_order_acquire)) return;
    detail::TypeFactory::Describe(*this);
}

const detail::TypeDetails& Type::Details() const {
    EnsureDescribed();
    const detail::TypeDetails* published = details.load(std::memory_order_acquire);
    // Null here means the type's own registration is asking during its first run.
    return published ? *published : EmptyDetails();
}

}  // namespace Core
