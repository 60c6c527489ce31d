// The installed packages under one lock: the test driver and native calls may come from different threads.
#include "android/crosspromo/CrossPromoUtilsJava.h"

#include <set>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/xubridge/XUJavaClassState.h"

namespace Android::CrossPromo {

namespace {

// Answers isApplicationInstalled by looking the package name up in a process-wide set that
// SetInstalled edits. Both reach the set through Packages().Use, and Define resets it before
// registering the method, so a new definition starts with no packages.
struct State {
    std::set<std::string> installed;
};

XUBridge::XUJavaClassState<State>& Packages() {
    static XUBridge::XUJavaClassState<State> state;
    return state;
}

}  // namespace

void CrossPromoUtilsJava::Define() {
    Packages().Reset();
    JavaClassLoader::DefineClass(ClassName)->AddStaticMethod(
        "isApplicationInstalled", "(Ljava/lang/String;)Z", [](const JavaArgs& args) {
            auto name = args[0].AsString();
            if (!name) throw JavaException(NullPointerException, "packageName is null");
            return JavaValue(Packages().Use([&](State& s) { return s.installed.count(*name) > 0; }));
        });
}

void CrossPromoUtilsJava::SetInstalled(const std::string& packageName, bool installed) {
    Packages().Use([&](State& s) {
        // Both branches return bool because the lambda deduces its return type and the two must
        // agree. The result says whether the set changed, and SetInstalled drops it.
        if (installed) return s.installed.insert(packageName).second;
        return s.installed.erase(packageName) > 0;
    });
}

}  // namespace Android::CrossPromo
