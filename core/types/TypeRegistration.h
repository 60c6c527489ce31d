// How C++ classes give themselves descriptors: the TypeBuilder of registration bodies and the BREWDOCK_* macros.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/KnownTypes.h"
#include "core/types/TypeDetails.h"
#include "core/types/TypeOf.h"

namespace Core {

namespace detail {

// An empty type that carries a parameter pack as a value: a function taking TypeList<A...> deduces
// A from the argument, which is how the Add... and Instance... helpers below recover a signature.
template <class... Ts>
struct TypeList {};

// Declared without a definition, so that anything but a pointer to member function is refused at
// compile time.
template <class M>
struct MemberFunctionTraits;
// const and noexcept are part of a member function's type, so each combination needs its own
// specialisation. For int (C::*)(float) const the result is Return = int, Class = C, Arguments =
// TypeList<float>, arity = 1. A signature with other qualifiers, such as & or volatile, matches
// none and does not compile.
#define BREWDOCK_MEMBER_FUNCTION_TRAITS_(Qualifiers)         \
    template <class R, class C, class... A>                  \
    struct MemberFunctionTraits<R (C::*)(A...) Qualifiers> { \
        using Return = R;                                    \
        using Class = C;                                     \
        using Arguments = TypeList<A...>;                    \
        static constexpr std::size_t arity = sizeof...(A);   \
    };
BREWDOCK_MEMBER_FUNCTION_TRAITS_()
BREWDOCK_MEMBER_FUNCTION_TRAITS_(const)
BREWDOCK_MEMBER_FUNCTION_TRAITS_(noexcept)
BREWDOCK_MEMBER_FUNCTION_TRAITS_(const noexcept)
#undef BREWDOCK_MEMBER_FUNCTION_TRAITS_

template <class F>
struct FreeFunctionTraits;
template <class R, class... A>
struct FreeFunctionTraits<R (*)(A...)> {
    using Return = R;
    using Arguments = TypeList<A...>;
    static constexpr std::size_t arity = sizeof...(A);
};
// noexcept makes a distinct pointer type; inheriting from the plain form gives it the same facts.
template <class R, class... A>
struct FreeFunctionTraits<R (*)(A...) noexcept> : FreeFunctionTraits<R (*)(A...)> {};

// Turns the address of a From into the address of its To base. The pointer must really point to a
// From.
template <class From, class To>
void* UpcastTo(void* pointer) {
    // The step through From* lets the compiler adjust the address. With several bases, To may
    // start some bytes into From, and a direct cast from void* to To* would keep the unadjusted
    // address.
    return static_cast<To*>(static_cast<From*>(pointer));
}

// T{} value-initialises, so numbers come out as 0 and pointers as null. DescribeRegistered stores
// this function's address for value types that can be default-constructed and moved.
template <class T>
Object ZeroValue() {
    return Object::Box(T{});
}

// Unboxes and boxes again, so the result is a separate box from the one passed in.
template <class T>
Object CopyValue(const Object& value) {
    return Object::Box(value.template Unbox<T>());
}

// Gives accessors and invokers their typed `this`. The returned pointer shares ownership, so the
// object stays alive until the member access or call is over.
template <class T>
std::shared_ptr<T> TargetAs(const Object& target) {
    auto self = target.template As<T>();
    if (!self) ThrowInvalidCast(target.GetType(), TypeOf<T>());
    return self;
}

// Pairs each C++ parameter type with a name and position. Missing names become empty and surplus
// names are ignored: <std::int32_t, std::string> with {"count"} gives ("count", Int32, 0) and ("",
// String, 1).
template <class... A>
std::vector<ParameterInfo> Parameters(const std::vector<std::string>& names) {
    // The trailing nullptr keeps the array legal when A is empty, as C++ has no arrays of size
    // zero; the loop stops before reaching it.
    const Type* types[] = {ShellOf<A>()..., nullptr};
    std::vector<ParameterInfo> parameters;
    for (std::size_t i = 0; i < sizeof...(A); ++i) {
        parameters.push_back(ParameterInfo{i < names.size() ? names[i] : std::string(), types[i], static_cast<int>(i)});
    }
    return parameters;
}

// Calls f with each argument converted to its parameter's C++ type; void results become absent.
template <class R, class... A, std::size_t... I, class F>
Object CallConverted(F&& f, std::span<const Object> arguments, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        f(FromObject<A>(arguments[I])...);
        return Object();
    } else {
        // R only selects this branch; ToObject sees what f really returns. The converted arguments
        // are temporaries that live until this statement ends, so a const reference parameter
        // works and a reference returned to one is still valid while it is boxed, but a non-const
        // lvalue reference parameter does not compile.
        return ToObject(f(FromObject<A>(arguments[I])...));
    }
}

// Takes no argument, so it never matches the one-argument call in the concept below. The
// TypeTag<T> argument brings in the namespace of T as well as Core, which is why a registration
// has to stand in the class's own namespace.
void BrewdockTypeNaming() = delete;    // lookup anchor: registrations are found by argument-dependent lookup
void BrewdockDescribeType() = delete;  // likewise

// Tests for the naming function only. The registration must be declared before T is first tested,
// because the answer for a given T may not change later in the program.
template <class T>
concept RegisteredByMacro = requires {
    BrewdockTypeNaming(TypeTag<T>{});
};

template <class T>
void DescribeRegistered(const Type& type, TypeDetails& details);

}  // namespace detail

// The body of a registration: `type.Base<B>().Implements<I>().Constructor<A1, A2>().Field("x", &T::x)`.
// Attribute(a) and NonPublic() apply to the member added just before them, or to the type before any member.
template <class T>
class TypeBuilder {
public:
    // Keeps references, so a builder is good only while the descriptor is being described and must
    // not be stored by a registration body.
    TypeBuilder(const Type& type, detail::TypeDetails& details) : type(type), details(details) {}

    // Naming the same base twice is harmless, and a default base gives way to a specific one; a
    // second, different specific base throws. The current member is left alone, so a following
    // Attribute() still goes where it would have gone before.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T.");
        const Type* base = ShellOf<B>();
        if (details.baseType && details.baseType->type != base && !IsDefaultBase(details.baseType->type)) {
            throw InvalidOperationException("The type '" + type.ToString() + "' already has the base class '" +
                                            details.baseType->type->ToString() + "'.");
        }
        // Assigned even when the base was already recorded, so the link ends up with the upcast
        // for this C++ class.
        details.baseType = detail::BaseLink{base, &detail::UpcastTo<T, B>};
        return *this;
    }

    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Implements<I>() needs a base of T.");
        const Type* contract = ShellOf<I>();
        // An interface already in the list keeps its place and only receives the upcast, so no
        // contract is listed twice by this method.
        for (auto& link : details.interfaces) {
            if (link.type == contract) {
                link.upcast = &detail::UpcastTo<T, I>;
                return *this;
            }
        }
        details.interfaces.push_back(detail::BaseLink{contract, &detail::UpcastTo<T, I>});
        return *this;
    }

    // A public constructor T(A...), invoked with std::make_shared.
    template <class... A>
    TypeBuilder& Constructor() {
        // Checked first because an abstract class also fails the next test, whose message would
        // mislead.
        static_assert(!std::is_abstract_v<T>, "An abstract class has no constructor to call.");
        static_assert(std::is_constructible_v<T, A...>, "T has no constructor taking these arguments.");
        // The explicit A... fills the pack of the overload below and the lambda supplies Make.
        // Forwarding moves by-value arguments into the constructor instead of copying them again.
        return Constructor<A...>([](A... arguments) { return std::make_shared<T>(std::forward<A>(arguments)...); });
    }

    // A public constructor whose work is done by make(A...) -> std::shared_ptr<T> (or a derived class).
    template <class... A, class Make>
    TypeBuilder& Constructor(Make make) {
        // No names are passed, so constructor parameters are described with empty names, unlike
        // those of Method(), which accepts a list.
        details.constructors.emplace_back(&type, detail::Parameters<A...>({}),
                                          [make](std::span<const Object> arguments) {
                                              // shared_ptr<T> merely says that the result is not
                                              // void. A make that returns a pointer to a derived
                                              // class has that pointer boxed as it is.
                                              return detail::CallConverted<std::shared_ptr<T>, A...>(
                                                  make, arguments, std::index_sequence_for<A...>{});
                                          });
        last = {Last::Constructor, details.constructors.size() - 1};
        return *this;
    }

    // The member may belong to a base class: &Derived::x has type F Base::* when x is declared in
    // Base, so C is deduced separately from T.
    template <class F, class C>
    TypeBuilder& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "The field must belong to T or a base.");
        // Left empty for a const field, whose assignment would not compile.
        SetterFunction setter;
        if constexpr (!std::is_const_v<F>) {
            setter = [member](const Object& target, const Object& value) {
                auto self = detail::TargetAs<T>(target);
                // The value is converted before the assignment, so when the conversion throws the
                // field keeps its old value.
                static_cast<C&>(*self).*member = FromObject<F>(value);
            };
        }
        details.fields.emplace_back(
            std::move(name), &type, ShellOf<F>(), false,
            [member](const Object& target) {
                auto self = detail::TargetAs<T>(target);
                return ToObject(static_cast<const C&>(*self).*member);
            },
            std::move(setter));
        last = {Last::Field, details.fields.size() - 1};
        return *this;
    }

    // The pointer is captured and read or written at every access, so the variable must live as
    // long as the descriptor. Both accessors ignore the target.
    template <class F>
    TypeBuilder& StaticField(std::string name, F* variable) {
        SetterFunction setter;
        if constexpr (!std::is_const_v<F>) {
            setter = [variable](const Object&, const Object& value) { *variable = FromObject<F>(value); };
        }
        details.fields.emplace_back(
            std::move(name), &type, ShellOf<F>(), true, [variable](const Object&) { return ToObject(*variable); },
            std::move(setter));
        last = {Last::Field, details.fields.size() - 1};
        return *this;
    }

    // Instance properties from member functions: a getter R() const, a setter void(V).
    template <class G>
    TypeBuilder& Property(std::string name, G getter) {
        using Traits = detail::MemberFunctionTraits<G>;
        static_assert(Traits::arity == 0, "A property getter takes no argument.");
        // The property type comes from the getter's return type without const and reference, so a
        // getter returning const std::string& gives String. The empty braces leave the setter
        // empty.
        return AddProperty(std::move(name), ShellOf<typename Traits::Return>(), false, InstanceGetter(getter), {});
    }
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using Traits = detail::MemberFunctionTraits<G>;
        static_assert(Traits::arity == 0, "A property getter takes no argument.");
        // The empty TypeList value is passed only to deduce the setter's parameter, which may be
        // spelled differently from the getter's return type. A setter that does not take exactly
        // one argument fails to match.
        return AddProperty(std::move(name), ShellOf<typename Traits::Return>(), false, InstanceGetter(getter),
                           InstanceSetter(setter, typename detail::MemberFunctionTraits<S>::Arguments{}));
    }
    template <class S>
    TypeBuilder& WriteOnlyProperty(std::string name, S setter) {
        // With no getter to ask, the property type is taken from the setter's parameter.
        return AddProperty(std::move(name), SetterValueType(typename detail::MemberFunctionTraits<S>::Arguments{}),
                           false, {}, InstanceSetter(setter, typename detail::MemberFunctionTraits<S>::Arguments{}));
    }
    // Static properties from free functions R() and void(V); setter may be null.
    template <class R, class V = R>
    TypeBuilder& StaticProperty(std::string name, R (*getter)(), void (*setter)(V) = nullptr) {
        // A null function pointer leaves its accessor empty instead of wrapping a pointer that
        // cannot be called. V defaults to R, so leaving out the setter still gives V a type.
        GetterFunction get;
        if (getter) get = [getter](const Object&) { return ToObject(getter()); };
        SetterFunction set;
        if (setter) set = [setter](const Object&, const Object& value) { setter(FromObject<V>(value)); };
        return AddProperty(std::move(name), ShellOf<R>(), true, std::move(get), std::move(set));
    }

    // A member function pointer makes an instance method, a free function pointer a static one.
    template <class M>
    TypeBuilder& Method(std::string name, M method, std::vector<std::string> parameterNames = {}) {
        // The kind of pointer decides at compile time, and the branch not taken is discarded, so
        // each traits template sees only pointers it can handle. An overloaded function has to be
        // cast to one signature before it is passed.
        if constexpr (std::is_member_function_pointer_v<M>) {
            using Traits = detail::MemberFunctionTraits<M>;
            static_assert(std::is_base_of_v<typename Traits::Class, T> || std::is_same_v<typename Traits::Class, T>,
                          "The method must belong to T or a base.");
            AddInstanceMethod<typename Traits::Return, typename Traits::Class>(std::move(name), method, parameterNames,
                                                                               typename Traits::Arguments{});
        } else {
            using Traits = detail::FreeFunctionTraits<M>;
            AddStaticMethod<typename Traits::Return>(std::move(name), method, parameterNames,
                                                     typename Traits::Arguments{});
        }
        last = {Last::Method, details.methods.size() - 1};
        return *this;
    }

    // The value is converted once, here, and later changes to the caller's variable have no effect
    // on the constant.
    template <class V>
    TypeBuilder& Constant(std::string name, const V& value) {
        details.constants.emplace_back(std::move(name), &type, ToObject(value));
        last = {Last::Constant, details.constants.size() - 1};
        return *this;
    }

    // An enum member, in declaration order.
    TypeBuilder& Value(std::string name, T value) {
        // The member is stored boxed as the enum type, not as its number; enumToInteger, set in
        // DescribeRegistered, unboxes that same type.
        static_assert(std::is_enum_v<T>, "Value() names the members of an enum.");
        return Constant(std::move(name), value);
    }

    // Attributes of the type itself must come before the first member, since afterwards there is
    // always a last member to receive them.
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        Object boxed = Object::Box(std::move(attribute));
        if (MemberInfo* member = LastMember()) {
            member->AddAttribute(std::move(boxed));
        } else {
            details.attributes.push_back(std::move(boxed));
        }
        return *this;
    }

    // With no member added yet, this changes nothing.
    TypeBuilder& NonPublic() {
        if (MemberInfo* member = LastMember()) member->SetPublic(false);
        return *this;
    }

private:
    enum class Last { None, Constructor, Field, Property, Method, Constant };

    // Compares descriptor pointers. These are the bases that DescribeRegistered fills in when a
    // body names none, so Base() may replace them.
    static bool IsDefaultBase(const Type* base) {
        return base == KnownTypes::Object() || base == KnownTypes::ValueType() || base == KnownTypes::Enum();
    }

    // The pointer is meant for immediate use: adding another member can move the elements of the
    // list.
    MemberInfo* LastMember() {
        switch (last.first) {
            case Last::Constructor:
                return &details.constructors[last.second];
            case Last::Field:
                return &details.fields[last.second];
            case Last::Property:
                return &details.properties[last.second];
            case Last::Method:
                return &details.methods[last.second];
            case Last::Constant:
                return &details.constants[last.second];
            case Last::None:
                break;
        }
        return nullptr;
    }

    // Shared end of all the property registrations. An empty getter or setter function means that
    // the property lacks that direction.
    TypeBuilder& AddProperty(std::string name, const Type* propertyType, bool isStatic, GetterFunction getter,
                             SetterFunction setter) {
        details.properties.emplace_back(std::move(name), &type, propertyType, isStatic, std::move(getter),
                                        std::move(setter));
        last = {Last::Property, details.properties.size() - 1};
        return *this;
    }

    template <class G>
    static GetterFunction InstanceGetter(G getter) {
        using C = typename detail::MemberFunctionTraits<G>::Class;
        // Casts to a non-const C&, so a getter that is not declared const is accepted too.
        return [getter](const Object& target) {
            auto self = detail::TargetAs<T>(target);
            return ToObject((static_cast<C&>(*self).*getter)());
        };
    }

    template <class S, class V>
    static SetterFunction InstanceSetter(S setter, detail::TypeList<V>) {
        using C = typename detail::MemberFunctionTraits<S>::Class;
        return [setter](const Object& target, const Object& value) {
            auto self = detail::TargetAs<T>(target);
            (static_cast<C&>(*self).*setter)(FromObject<V>(value));
        };
    }

    // The argument exists only to deduce V and its value is not used.
    template <class V>
    static const Type* SetterValueType(detail::TypeList<V>) {
        return ShellOf<V>();
    }

    // Callers name R and C; M and A are deduced from the arguments.
    template <class R, class C, class M, class... A>
    void AddInstanceMethod(std::string name, M method, const std::vector<std::string>& names, detail::TypeList<A...>) {
        details.methods.emplace_back(
            std::move(name), &type, ShellOf<R>(), detail::Parameters<A...>(names), false,
            [method](const Object& target, std::span<const Object> arguments) {
                auto self = detail::TargetAs<T>(target);
                C& object = static_cast<C&>(*self);
                // The wrapper receives the converted temporaries as rvalues, so by-value
                // parameters can be moved into. Its explicit -> R preserves a returned reference,
                // where plain deduction would make a copy first. Capturing by reference is enough
                // because the call ends before this function returns.
                return detail::CallConverted<R, A...>(
                    [&](auto&&... converted) -> R {
                        return (object.*method)(std::forward<decltype(converted)>(converted)...);
                    },
                    arguments, std::index_sequence_for<A...>{});
            });
    }

    template <class R, class F, class... A>
    void AddStaticMethod(std::string name, F function, const std::vector<std::string>& names, detail::TypeList<A...>) {
        details.methods.emplace_back(std::move(name), &type, ShellOf<R>(), detail::Parameters<A...>(names), true,
                                     [function](const Object&, std::span<const Object> arguments) {
                                         return detail::CallConverted<R, A...>(function, arguments,
                                                                               std::index_sequence_for<A...>{});
                                     });
    }

    // The descriptor under construction; its address becomes the declaring type of every member
    // added.
    const Type& type;
    detail::TypeDetails& details;
    // Which list the newest member is in, and its index there. An index stays right when the list
    // grows, while a pointer might not.
    std::pair<Last, std::size_t> last{Last::None, 0};
};

namespace detail {

// Facts every registered C++ class gets without saying them, then the registration body, then the default base.
template <class T>
void DescribeRegistered(const Type& type, TypeDetails& details) {
    // Runs before the body, so what the body says about a generic instance is applied on top of
    // what is filled in here.
    if (type.IsConstructedGenericType()) TypeFactory::DescribeWithoutClass(type, details);
    if (type.IsValueType()) {
        // Boxing moves the value, so classes that cannot move (scene components) get no zero value.
        if constexpr (std::is_default_constructible_v<T> && std::is_move_constructible_v<T>)
            details.createDefault = &ZeroValue<T>;
        // A move-only class gets no copy function, since CopyValue would not compile for it.
        if constexpr (std::is_copy_constructible_v<T>) details.copyValue = &CopyValue<T>;
    }
    if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        details.enumUnderlyingType = ShellOf<Underlying>();
        // Does not check that the number names a member. With a fixed underlying type the number
        // is first reduced to that type's range: 300 for a std::uint8_t enum becomes 44.
        details.enumFromInteger = [](std::int64_t value) { return Object::Box(static_cast<T>(value)); };
        // Goes through the underlying type, then widens. A std::uint64_t value above the
        // std::int64_t range turns negative, so the largest one gives -1, and enumFromInteger(-1)
        // turns that back into the same value.
        details.enumToInteger = [](const Object& value) {
            return static_cast<std::int64_t>(static_cast<Underlying>(value.Unbox<T>()));
        };
    }
    TypeBuilder<T> builder(type, details);
    BrewdockDescribeType(TypeTag<T>{}, builder);
    // Comes after the body, so the default applies only where no base is known by then. The upcast
    // is null because T need not derive from any C++ class standing for Object, ValueType or Enum.
    // An interface is left without a base.
    if (!details.baseType) {
        switch (type.Kind()) {
            case TypeKind::Class:
                details.baseType = BaseLink{KnownTypes::Object(), nullptr};
                break;
            case TypeKind::Struct:
                details.baseType = BaseLink{KnownTypes::ValueType(), nullptr};
                break;
            case TypeKind::Enum:
                details.baseType = BaseLink{KnownTypes::Enum(), nullptr};
                break;
            case TypeKind::Interface:
                break;
        }
    }
}

}  // namespace detail

// Classes registered with the BREWDOCK_* macros (found by argument-dependent lookup).
template <class T>
struct TypeTraits {
    // ShellOf<T>() calls this through a function-local static, so it runs once for each T and
    // later requests get the same pointer.
    static const Type* CreateShell() {
        static_assert(detail::RegisteredByMacro<T>,
                      "This C++ type has no descriptor: register it with BREWDOCK_CLASS / BREWDOCK_STRUCT / "
                      "BREWDOCK_INTERFACE / BREWDOCK_ENUM in its own namespace, or specialise Core::TypeTraits.");
        // Copied by value, because Spec() returns a reference into a temporary that is gone after
        // this statement.
        detail::ShellSpec spec = BrewdockTypeNaming(TypeTag<T>{}).Spec();
        // A class with pure virtual functions is marked abstract without the registration saying
        // so, and a mark already in the spec is kept.
        spec.isAbstract = spec.isAbstract || std::is_abstract_v<T>;
        // Hands over the address of DescribeRegistered<T> without calling it, so the body does not
        // run while the descriptor is being created.
        return detail::TypeFactory::CreateBound(spec, typeid(T), &detail::DescribeRegistered<T>);
    }
};

// Full specialisations are preferred to the primary template, so these types need no registration
// functions and share the KnownTypes descriptors.
#define BREWDOCK_KNOWN_TYPE_(CppType, Accessor)                             \
    template <>                                                             \
    struct TypeTraits<CppType> {                                            \
        static const Type* CreateShell() { return KnownTypes::Accessor(); } \
    };
// void is needed as a return type: ShellOf<void>() describes methods that return nothing. The
// integer lines cover only the exact types behind the aliases: where std::int64_t is long, long
// long has no entry and stops at the primary template's static_assert.
BREWDOCK_KNOWN_TYPE_(void, Void)
BREWDOCK_KNOWN_TYPE_(Object, Object)
BREWDOCK_KNOWN_TYPE_(Array, Array)
BREWDOCK_KNOWN_TYPE_(bool, Boolean)
BREWDOCK_KNOWN_TYPE_(char16_t, Char)
BREWDOCK_KNOWN_TYPE_(std::int8_t, SByte)
BREWDOCK_KNOWN_TYPE_(std::uint8_t, Byte)
BREWDOCK_KNOWN_TYPE_(std::int16_t, Int16)
BREWDOCK_KNOWN_TYPE_(std::uint16_t, UInt16)
BREWDOCK_KNOWN_TYPE_(std::int32_t, Int32)
BREWDOCK_KNOWN_TYPE_(std::uint32_t, UInt32)
BREWDOCK_KNOWN_TYPE_(std::int64_t, Int64)
BREWDOCK_KNOWN_TYPE_(std::uint64_t, UInt64)
BREWDOCK_KNOWN_TYPE_(float, Single)
BREWDOCK_KNOWN_TYPE_(double, Double)
BREWDOCK_KNOWN_TYPE_(std::string, String)
#undef BREWDOCK_KNOWN_TYPE_

// A shared pointer is a reference to its pointee.
template <class X>
struct TypeTraits<std::shared_ptr<X>> {
    // No descriptor of its own is created, so a field of type std::shared_ptr<Node> is reported
    // with the type Node.
    static const Type* CreateShell() { return ShellOf<X>(); }
};

// std::vector<E> is the design's List<E>: constructible, readable and growable through Objects.
template <class E>
struct TypeTraits<std::vector<E>> {
    using List = std::vector<E>;
    // Asking for the element's descriptor first makes nesting work:
    // std::vector<std::vector<std::int32_t>> obtains Int32, then the inner list, then the outer
    // one.
    static const Type* CreateShell() {
        detail::ShellSpec spec;
        spec.genericDefinition = KnownTypes::ListOfT();
        spec.genericArguments = {ShellOf<E>()};
        return detail::TypeFactory::CreateBound(spec, typeid(List), &Describe);
    }
    // Used in place of DescribeRegistered. The general description comes first, then the parts
    // that need the C++ type: the default constructor and the element functions.
    static void Describe(const Type& type, detail::TypeDetails& details) {
        detail::TypeFactory::DescribeWithoutClass(type, details);
        TypeBuilder<List>(type, details).template Constructor<>();
        // Each of these functions gets an untyped pointer that must point to exactly this
        // std::vector<E>, as the cast cannot check it.
        details.list.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
        details.list.get = [](const void* list, std::size_t index) {
            // For std::vector<bool>, at() returns a proxy object; the cast to E makes it a real
            // bool before boxing. An index equal to or beyond the size throws std::out_of_range,
            // here and in set.
            return ToObject(static_cast<E>(static_cast<const List*>(list)->at(index)));
        };
        details.list.set = [](void* list, std::size_t index, const Object& value) {
            static_cast<List*>(list)->at(index) = FromObject<E>(value);
        };
        // The element is converted before the vector grows, so a failed conversion leaves the list
        // as it was.
        details.list.add = [](void* list, const Object& value) {
            static_cast<List*>(list)->push_back(FromObject<E>(value));
        };
    }
};

}  // namespace Core

// Two levels are needed because ## pastes its operands unexpanded. The outer macro lets
// __COUNTER__ become a number first; otherwise every registration in a file would define the same
// variable name.
#define BREWDOCK_TYPE_CONCAT_INNER_(a, b) a##b
#define BREWDOCK_TYPE_CONCAT_(a, b) BREWDOCK_TYPE_CONCAT_INNER_(a, b)

// Besides the two functions, each file that sees a registration indexes the type before main (see TypeOf.h),
// so a class that nothing names by TypeOf<> is still known by its C++ class.
#define BREWDOCK_TYPE_REGISTRATION_(Kind, Cls, Scope, Name)                                      \
    [[maybe_unused]] inline ::Core::TypeNaming BrewdockTypeNaming(::Core::TypeTag<Cls>) {        \
        return ::Core::TypeNaming(::Core::TypeKind::Kind, Scope, Name);                          \
    }                                                                                            \
    inline void BrewdockDescribeType(::Core::TypeTag<Cls>, ::Core::TypeBuilder<Cls>& type);      \
    [[maybe_unused]] static const bool BREWDOCK_TYPE_CONCAT_(brewdockTypeIndexed, __COUNTER__) = \
        ::Core::detail::IndexType<Cls>();                                                        \
    inline void BrewdockDescribeType(::Core::TypeTag<Cls>, [[maybe_unused]] ::Core::TypeBuilder<Cls>& type)

// Each is followed by the registration body in braces (possibly empty), which receives `type`.
// Scope is the namespace text ("Modules.General.Abstraction") or Core::NestedIn<Enclosing>().
#define BREWDOCK_CLASS(Cls, Scope, Name) BREWDOCK_TYPE_REGISTRATION_(Class, Cls, Scope, Name)
// Differs from BREWDOCK_CLASS only in the recorded kind, which DescribeRegistered reads: a struct
// without Base<>() gets ValueType as its base, where a class gets Object.
#define BREWDOCK_STRUCT(Cls, Scope, Name) BREWDOCK_TYPE_REGISTRATION_(Struct, Cls, Scope, Name)
#define BREWDOCK_INTERFACE(Cls, Scope, Name) BREWDOCK_TYPE_REGISTRATION_(Interface, Cls, Scope, Name)
// The body lists the members with type.Value("Name", Cls::Name), in declaration order; the
// underlying type and the integer conversions are added without being named.
#define BREWDOCK_ENUM(Cls, Scope, Name) BREWDOCK_TYPE_REGISTRATION_(Enum, Cls, Scope, Name)
// Inside a class whose registration reaches private members.
#define BREWDOCK_TYPE_FRIEND(Cls) friend void BrewdockDescribeType(::Core::TypeTag<Cls>, ::Core::TypeBuilder<Cls>&)
