// The settings under one lock: the test driver and native calls may come from different threads.
#include "android/provider/SettingsSystemJava.h"

#include <map>
#include <optional>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/player/EnginePlayerJava.h"
#include "android/xubridge/XUJavaClassState.h"

namespace Android::Provider {

namespace {

// Keeps the integer settings in a map by name and answers the Java getInt from it. Define resets
// the map to its starting values and registers the method, whose body looks the name up at call
// time, so SetInt and Remove take effect on the next call.
struct State {
    std::map<std::string, int32_t> values{{SettingsSystemJava::AccelerometerRotation, 1}};
};

XUBridge::XUJavaClassState<State>& Settings() {
    static XUBridge::XUJavaClassState<State> state;
    return state;
}

}  // namespace

void SettingsSystemJava::Define() {
    // Drops settings left from an earlier Define, so auto-rotate is 1 again.
    Settings().Reset();
    const std::string signature =
        std::string("(") + Player::EnginePlayerJava::ContentResolverDescriptor + "Ljava/lang/String;)I";
    JavaClassLoader::DefineClass(ClassName)->AddStaticMethod("getInt", signature, [](const JavaArgs& args) {
        // Checked before the name, so a null resolver gives this exception even for a setting that
        // does not exist.
        if (args[0].IsNull()) throw JavaException(NullPointerException, "ContentResolver is null");
        // A null name is looked up as the empty string.
        const std::string name = args[1].AsString().value_or("");
        // A missing setting leaves Use as nullopt and is turned into the Java exception outside
        // it.
        auto value = Settings().Use([&](State& s) -> std::optional<int32_t> {
            auto it = s.values.find(name);
            return it == s.values.end() ? std::nullopt : std::optional<int32_t>(it->second);
        });
        if (!value) throw JavaException(SettingNotFoundException, name);
        return JavaValue(*value);
    });
}

void SettingsSystemJava::SetInt(const std::string& name, int32_t value) {
    Settings().Use([&](State& s) { return s.values[name] = value; });
}

void SettingsSystemJava::Remove(const std::string& name) {
    Settings().Use([&](State& s) { return s.values.erase(name); });
}

}  // namespace Android::Provider
