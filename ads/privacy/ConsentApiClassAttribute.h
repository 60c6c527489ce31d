// The classes that receive the user's consent by name: a marker for such classes and the fixed table the
// consent service looks the configured names up in (nothing is found at run time by reflection).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Modules::Privacy {

// True for a class whose public statics GetVendorId() (the vendor id as text) and SetUserConsent(bool) take the
// user's consent; specialised beside the class's registration.
template <class T>
inline constexpr bool ConsentApiClassAttribute = false;

// One receiving class as the consent service calls it.
struct ConsentApiClass {
    std::string name;                          // "Modules.Firebase.FirebaseManager, Modules.Firebase"
    std::function<std::string()> getVendorId;  // empty: the class has no GetVendorId
    std::function<void(bool)> setUserConsent;  // empty: the class has no SetUserConsent
    // The name before the module: "Modules.Firebase.FirebaseManager".
    std::string FullName() const { return name.substr(0, name.find(',')); }
};

// The entry of a marked class, with whichever of the two statics it has.
template <class T>
ConsentApiClass ConsentApiClassFor(std::string name) {
    static_assert(ConsentApiClassAttribute<T>, "only marked classes receive consent");
    ConsentApiClass entry{std::move(name), {}, {}};
    if constexpr (requires { T::GetVendorId(); }) entry.getVendorId = [] { return std::string(T::GetVendorId()); };
    if constexpr (requires { T::SetUserConsent(true); })
        entry.setUserConsent = [](bool value) { T::SetUserConsent(value); };
    return entry;
}

// Filled at start-up, main thread.
class ConsentApiClassTable {
public:
    ConsentApiClassTable() = delete;

    // Adds or replaces the class of that name.
    static void Register(ConsentApiClass entry);
    static std::optional<ConsentApiClass> Find(const std::string& name);
    static void ResetForTests();
};

}  // namespace Modules::Privacy
