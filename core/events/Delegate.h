// A callable with identity, so a subscriber can later leave by handing back "the same" callback.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/errors/Exception.h"

namespace Core {

template <class Signature>
class Delegate;

namespace Detail {

template <class T>
struct IsDelegate : std::false_type {};
template <class S>
struct IsDelegate<Delegate<S>> : std::true_type {};

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class F>
constexpr bool IsFunctionPointer = (std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>);

// The plain signature of a member function pointer, with or without const and noexcept.
template <class M>
struct MemberSignature;
#define BREWDOCK_MEMBER_SIGNATURE(QUALIFIERS)           \
    template <class C, class R, class... A>             \
    struct MemberSignature<R (C::*)(A...) QUALIFIERS> { \
        using Class = C;                                \
        using Type = R(A...);                           \
    };
BREWDOCK_MEMBER_SIGNATURE()
BREWDOCK_MEMBER_SIGNATURE(const)
BREWDOCK_MEMBER_SIGNATURE(noexcept)
BREWDOCK_MEMBER_SIGNATURE(const noexcept)
#undef BREWDOCK_MEMBER_SIGNATURE

}  // namespace Detail

// Identity rules: copies of one Delegate are equal; a delegate made from a function pointer equals another made
// from the same function; FromMember/Bind delegates are equal when they name the same member of the same object;
// every construction from a lambda or functor is a new identity, even from the same lambda object.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    // From a function pointer (identity: the function), a lambda or a functor (identity: this construction).
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!Detail::IsDelegate<D>::value && !std::is_same_v<D, std::nullptr_t> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    Delegate(F&& callable) {
        if constexpr (std::is_function_v<std::remove_reference_t<F>>) {
            target = std::make_shared<FunctionTarget<D>>(callable);  // a function itself is never null
        } else if constexpr (Detail::IsFunctionPointer<D>) {
            if (callable != nullptr) target = std::make_shared<FunctionTarget<D>>(callable);
        } else if constexpr (Detail::IsStdFunction<D>::value) {
            // An empty std::function makes an empty delegate, as a null function pointer does.
            if (static_cast<bool>(callable)) target = std::make_shared<FunctorTarget<D>>(std::forward<F>(callable));
        } else {
            target = std::make_shared<FunctorTarget<D>>(std::forward<F>(callable));
        }
    }

    // A member function bound to an object the caller keeps alive for as long as the delegate may run.
    template <class T, class M>
    static Delegate FromMember(T* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "FromMember takes a member function pointer");
        if (object == nullptr) throw ArgumentNullException("object");
        if (method == nullptr) throw ArgumentNullException("method");
        Delegate d;
        d.target = std::make_shared<MemberTarget<T, M>>(object, method);
        return d;
    }

    // Throws NullReferenceException when empty.
    R operator()(Args... args) const {
        if (!target) throw NullReferenceException();
        return target->Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(target); }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        if (a.target == b.target) return true;
        if (!a.target || !b.target) return false;
        return a.target->SameAs(*b.target);
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) noexcept { return !(a == b); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Invoke(Args... args) const = 0;
        virtual bool SameAs(const Target& other) const noexcept = 0;
    };

    template <class F>
    struct FunctorTarget final : Target {
        explicit FunctorTarget(F f) : f(std::move(f)) {}
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(f, std::forward<Args>(args)...);
            } else {
                return std::invoke(f, std::forward<Args>(args)...);
            }
        }
        // Only the very same construction (shared by copies) is equal, which the pointer check already covers.
        bool SameAs(const Target& other) const noexcept override { return this == &other; }
        mutable F f;
    };

    template <class F>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(F f) : f(f) {}
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(f, std::forward<Args>(args)...);
            } else {
                return std::invoke(f, std::forward<Args>(args)...);
            }
        }
        bool SameAs(const Target& other) const noexcept override {
            auto* same = dynamic_cast<const FunctionTarget*>(&other);
            return same != nullptr && same->f == f;
        }
        F f;
    };

    template <class T, class M>
    struct MemberTarget final : Target {
        MemberTarget(T* object, M method) : object(object), method(method) {}
        R Invoke(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(method, object, std::forward<Args>(args)...);
            } else {
                return std::invoke(method, object, std::forward<Args>(args)...);
            }
        }
        bool SameAs(const Target& other) const noexcept override {
            auto* same = dynamic_cast<const MemberTarget*>(&other);
            return same != nullptr && same->object == object && same->method == method;
        }
        T* object;
        M method;
    };

    std::shared_ptr<const Target> target;
};

// Bind(this, &Cup::OnFilled): a delegate of the member's own signature, equal to any other Bind of the same pair.
template <class T, class M>
auto Bind(T* object, M method) {
    using Signature = typename Detail::MemberSignature<M>::Type;
    return Delegate<Signature>::FromMember(object, method);
}

}  // namespace Core
