// Questions asked of a descriptor: assignability, casts along registered links, member lookup by flags.
#include "core/types/Type.h"

#include <algorithm>
#include <cctype>

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Answers questions about type descriptors from the links and member lists held in their details.
// Two notions of "is a" are kept apart: IsAssignableFrom reasons on descriptors alone and also
// accepts generic variance and array covariance, while HasUpcastPath and Upcast follow only links
// with a compiled cast and so can yield a usable pointer. Fields, properties and methods are
// gathered by Collect under BindingFlags, and lookups by name pick from its order. Constructors
// and constants are read from the type itself, without flags or inheritance.
bool IsReferenceType(const Type* type) { return !type->IsValueType() && !type->IsGenericParameter(); }

// The constructed candidate matches the constructed target by the target definition's declared variance.
bool VariantMatch(const Type* target, const Type* candidate) {
    if (!target->IsConstructedGenericType() || !candidate->IsConstructedGenericType()) return false;
    const Type* definition = target->GetGenericTypeDefinition();
    // Sharing one definition is what lets the three argument lists be read with the same index
    // below.
    if (candidate->GetGenericTypeDefinition() != definition) return false;
    const auto& parameters = definition->GetGenericArguments();
    const auto& targetArguments = target->GetGenericArguments();
    const auto& candidateArguments = candidate->GetGenericArguments();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Type* a = targetArguments[i];
        const Type* b = candidateArguments[i];
        // Identical arguments fit under any variance, value types included; only differing ones
        // have to pass the rules below.
        if (a == b) continue;
        switch (parameters[i]->Variance()) {
            case GenericParameterVariance::Covariant:
                // The candidate's argument must fit the target's. The reference test is needed
                // because IsAssignableFrom alone lets Object accept Int32, which would make an
                // Int32 argument match an Object one.
                if (!IsReferenceType(b) || !a->IsAssignableFrom(b)) return false;
                break;
            case GenericParameterVariance::Contravariant:
                // The direction is reversed: something that consumes a base type can stand in for
                // a consumer of a derived one, so the target's argument must fit the candidate's.
                if (!IsReferenceType(a) || !b->IsAssignableFrom(a)) return false;
                break;
            case GenericParameterVariance::None:
                return false;
        }
    }
    return true;
}

bool EqualsName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    // Sizes are compared first because this form of std::equal reads b for as long as a lasts. The
    // casts to unsigned char are required, since std::tolower is undefined for negative char
    // values. Folding works byte by byte.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Members visible under flags, most derived first, so the first of a name hides the inherited ones.
template <class Info>
std::vector<const Info*> Collect(const Type* type, BindingFlags flags,
                                 const std::vector<Info>& (*members)(const Type*)) {
    std::vector<const Info*> found;
    const bool wantInstance = HasFlag(flags, BindingFlags::Instance);
    const bool wantStatic = HasFlag(flags, BindingFlags::Static);
    const bool wantPublic = HasFlag(flags, BindingFlags::Public);
    const bool wantNonPublic = HasFlag(flags, BindingFlags::NonPublic);
    // Flags must name at least one of Instance and Static and one of Public and NonPublic.
    // Default, or Public alone, therefore finds nothing.
    if ((!wantInstance && !wantStatic) || (!wantPublic && !wantNonPublic)) return found;
    const bool declaredOnly = HasFlag(flags, BindingFlags::DeclaredOnly);
    const bool flatten = HasFlag(flags, BindingFlags::FlattenHierarchy);
    // DeclaredOnly ends the walk after the type itself; otherwise it climbs the base types until
    // there is none. Interfaces are not visited.
    for (const Type* current = type; current; current = declaredOnly ? nullptr : current->BaseType()) {
        const bool inherited = current != type;
        for (const Info& member : members(current)) {
            if (member.IsStatic() ? !wantStatic : !wantInstance) continue;
            if (member.IsPublic() ? !wantPublic : !wantNonPublic) continue;
            // Inherited members face stricter rules: non-public ones are dropped even under
            // NonPublic, and static ones appear only with FlattenHierarchy. A public static of a
            // base is thus missing under Public | Static alone.
            if (inherited && (!member.IsPublic() || (member.IsStatic() && !flatten))) continue;
            // The pointer refers into the descriptor's own vector, so it holds only as long as
            // that vector is not changed.
            found.push_back(&member);
        }
    }
    return found;
}

template <class Info>
const Info* FindByName(const std::vector<const Info*>& members, std::string_view name, BindingFlags flags) {
    const bool ignoreCase = HasFlag(flags, BindingFlags::IgnoreCase);
    // Under IgnoreCase, "Count" and "count" both match, and the earlier one in the list wins
    // without an error.
    for (const Info* member : members) {
        if (EqualsName(member->Name(), name, ignoreCase)) return member;
    }
    return nullptr;
}

const std::vector<FieldInfo>& FieldsOf(const Type* type) { return detail::TypeFactory::DetailsOf(*type).fields; }
const std::vector<PropertyInfo>& PropertiesOf(const Type* type) {
    return detail::TypeFactory::DetailsOf(*type).properties;
}
const std::vector<MethodInfo>& MethodsOf(const Type* type) { return detail::TypeFactory::DetailsOf(*type).methods; }

// Walks links that have a compiled cast; visit(link, pointer-or-null) returns true to stop.
template <class Visit>
bool WalkCastLinks(const Type* from, void* pointer, Visit visit) {
    struct Step {
        const Type* type;
        void* pointer;
    };
    // Each pending type carries its own pointer, because a cast to a base or interface may shift
    // the address and the next cast must start from the shifted one.
    std::vector<Step> pending{{from, pointer}};
    // Types already queued are remembered so that an interface reached by several routes is
    // expanded once.
    std::vector<const Type*> seen{from};
    while (!pending.empty()) {
        Step step = pending.back();
        pending.pop_back();
        const detail::TypeDetails& details = detail::TypeFactory::DetailsOf(*step.type);
        auto follow = [&](const detail::BaseLink& link) {
            // A link without a compiled cast is neither visited nor followed, so whatever lies
            // only behind it stays unreachable here.
            if (!link.upcast) return false;
            // With a null pointer no cast is run, and the walk only tells whether a path exists.
            void* cast = step.pointer ? link.upcast(step.pointer) : nullptr;
            if (visit(link.type, cast)) return true;
            if (std::find(seen.begin(), seen.end(), link.type) == seen.end()) {
                seen.push_back(link.type);
                pending.push_back({link.type, cast});
            }
            return false;
        };
        if (details.baseType && follow(*details.baseType)) return true;
        for (const detail::BaseLink& link : details.interfaces) {
            if (follow(link)) return true;
        }
    }
    return false;
}

}  // namespace

namespace detail {

bool HasUpcastPath(const Type* from, const Type* to) {
    if (!from || !to) return false;
    if (from == to) return true;
    // The null pointer makes this a pure path test that needs no instance.
    return WalkCastLinks(from, nullptr, [to](const Type* reached, void*) { return reached == to; });
}

void* Upcast(const Type* from, void* pointer, const Type* to) {
    if (!from || !to || !pointer) return nullptr;
    if (from == to) return pointer;
    // Most casts are one link away (an implementation to its interface); find those without the walk.
    const TypeDetails& direct = TypeFactory::DetailsOf(*from);
    if (direct.baseType && direct.baseType->type == to && direct.baseType->upcast)
        return direct.baseType->upcast(pointer);
    for (const BaseLink& link : direct.interfaces) {
        if (link.type == to && link.upcast) return link.upcast(pointer);
    }
    // Stays null when the walk never reaches the target, which Object::As turns into an empty
    // pointer.
    void* result = nullptr;
    WalkCastLinks(from, pointer, [&](const Type* reached, void* cast) {
        if (reached != to) return false;
        result = cast;
        return true;
    });
    return result;
}

}  // namespace detail

// ---- shape ----

const Type* Type::BaseType() const {
    const auto& own = Details();
    return own.baseType ? own.baseType->type : nullptr;
}

std::vector<const Type*> Type::GetInterfaces() const {
    std::vector<const Type*> found;
    // The lambda receives itself as self because a lambda has no name to call itself by.
    auto add = [&found](auto&& self, const Type* type) -> void {
        for (const detail::BaseLink& link : type->Details().interfaces) {
            // Skipping known interfaces removes duplicates and also ends the recursion.
            if (std::find(found.begin(), found.end(), link.type) != found.end()) continue;
            found.push_back(link.type);
            self(self, link.type);
        }
    };
    // The type's own interfaces come first, each followed by those it extends, then those added by
    // each base type.
    for (const Type* type = this; type; type = type->BaseType()) add(add, type);
    return found;
}

bool Type::IsAssignableFrom(const Type* other) const {
    if (!other) return false;
    if (other == this) return true;
    // A generic parameter accepts only itself, which the identity test above has already handled.
    if (isGenericParameter) return false;
    // This stands before the next test so that Object accepts a generic parameter too; swapping
    // the two would refuse it.
    if (this == KnownTypes::Object()) return true;
    if (other->IsGenericParameter()) return false;
    for (const Type* base = other->BaseType(); base; base = base->BaseType()) {
        if (base == this) return true;
    }
    if (IsInterface()) {
        // An interface is not listed among its own interfaces, so its variance against this type
        // has to be tested separately.
        if (other->IsInterface() && VariantMatch(this, other)) return true;
        for (const Type* contract : other->GetInterfaces()) {
            if (contract == this || VariantMatch(this, contract)) return true;
        }
    }
    // Arrays are covariant only for equal rank and reference elements: a String array fits an
    // Object array, an Int32 array does not, even though Object accepts a single Int32.
    if (IsArray() && other->IsArray() && rank == other->GetArrayRank()) {
        const Type* otherElement = other->GetElementType();
        if (IsReferenceType(otherElement) && elementType->IsAssignableFrom(otherElement)) return true;
    }
    return false;
}

bool Type::IsSubclassOf(const Type* other) const {
    if (!other) return false;
    // The walk starts at the base, so a type is not a subclass of itself, and implemented
    // interfaces do not count.
    for (const Type* base = BaseType(); base; base = base->BaseType()) {
        if (base == other) return true;
    }
    return false;
}

// ---- members ----

const std::vector<ConstructorInfo>& Type::GetConstructors() const { return Details().constructors; }

const ConstructorInfo* Type::GetConstructor(std::span<const Type* const> parameterTypes) const {
    for (const ConstructorInfo& constructor : GetConstructors()) {
        const auto& parameters = constructor.GetParameters();
        if (parameters.size() != parameterTypes.size()) continue;
        bool same = true;
        // Types must be identical, not merely assignable, and in the same order. An empty span
        // finds the parameterless constructor.
        for (std::size_t i = 0; i < parameters.size() && same; ++i) same = parameters[i].type == parameterTypes[i];
        if (same) return &constructor;
    }
    return nullptr;
}

Object Type::CreateInstance() const {
    // The refusals come before any creation, so an interface or an open generic type gets its own
    // message rather than the one about a missing constructor.
    if (IsInterface()) throw InvalidOperationException("Cannot create an instance of an interface.");
    if (ContainsGenericParameters()) {
        throw InvalidOperationException("Cannot create an instance of " + runtimeName +
                                        " because Type.ContainsGenericParameters is true.");
    }
    if (isAbstract) throw InvalidOperationException("Cannot create an abstract class.");
    const auto& own = Details();
    // A registered default creator takes precedence; the parameterless constructor is looked up
    // only when there is none.
    if (own.createDefault) return own.createDefault();
    if (const ConstructorInfo* constructor = GetConstructor({})) return constructor->Invoke({});
    throw InvalidOperationException("No parameterless constructor defined for type '" + runtimeName + "'.");
}

std::vector<const FieldInfo*> Type::GetFields(BindingFlags flags) const { return Collect(this, flags, &FieldsOf); }

const FieldInfo* Type::GetField(std::string_view fieldName, BindingFlags flags) const {
    return FindByName(GetFields(flags), fieldName, flags);
}

std::vector<const PropertyInfo*> Type::GetProperties(BindingFlags flags) const {
    return Collect(this, flags, &PropertiesOf);
}

const PropertyInfo* Type::GetProperty(std::string_view propertyName, BindingFlags flags) const {
    return FindByName(GetProperties(flags), propertyName, flags);
}

std::vector<const MethodInfo*> Type::GetMethods(BindingFlags flags) const { return Collect(this, flags, &MethodsOf); }

const MethodInfo* Type::GetMethod(std::string_view methodName, BindingFlags flags) const {
    const bool ignoreCase = HasFlag(flags, BindingFlags::IgnoreCase);
    // No parameter types are given, so two overloads declared by one type cannot be told apart and
    // throw. A method of a base type is merely hidden: with Add in the derived type and two Add
    // overloads in its base, the derived one is returned, because match stays on the first hit and
    // the others are compared with its declaring type.
    const MethodInfo* match = nullptr;
    for (const MethodInfo* method : GetMethods(flags)) {
        if (!EqualsName(method->Name(), methodName, ignoreCase)) continue;
        if (!match) {
            match = method;
        } else if (method->DeclaringType() == match->DeclaringType()) {
            throw InvalidOperationException("Ambiguous match found.");
        }
    }
    return match;
}

const std::vector<ConstantInfo>& Type::GetConstants() const { return Details().constants; }

const ConstantInfo* Type::GetConstant(std::string_view constantName) const {
    for (const ConstantInfo& constant : GetConstants()) {
        // The comparison is case-sensitive, and constants of base types are not searched.
        if (constant.Name() == constantName) return &constant;
    }
    return nullptr;
}

std::vector<Object> Type::GetCustomAttributes(const Type* attributeType, bool inherit) const {
    std::vector<Object> found;
    // Without inherit the loop ends after this type. With it, base types follow, so the nearest
    // attributes come first.
    for (const Type* type = this; type; type = inherit ? type->BaseType() : nullptr) {
        for (const Object& attribute : type->Details().attributes) {
            if (!attributeType || attributeType->IsAssignableFrom(attribute.GetType())) found.push_back(attribute);
        }
    }
    return found;
}

Object Type::GetCustomAttribute(const Type* attributeType, bool inherit) const {
    auto found = GetCustomAttributes(attributeType, inherit);
    // The front element is the nearest match: the type's own attribute wins over an inherited one.
    return found.empty() ? Object() : found.front();
}

const Type* Type::GetEnumUnderlyingType() const { return Details().enumUnderlyingType; }

Object Type::EnumFromInteger(std::int64_t value) const {
    const auto& own = Details();
    // The converter is tested first so that a type without one fails with its name in the message
    // rather than with std::bad_function_call.
    if (!own.enumFromInteger) throw InvalidOperationException("The type '" + runtimeName + "' is not a C++ enum.");
    return own.enumFromInteger(value);
}

std::int64_t Type::EnumToInteger(const Object& value) const {
    const auto& own = Details();
    if (!own.enumToInteger) throw InvalidOperationException("The type '" + runtimeName + "' is not a C++ enum.");
    return own.enumToInteger(value);
}

}  // namespace Core
