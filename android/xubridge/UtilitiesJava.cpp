// State of the utilities class under one lock, since native calls arrive from any attached thread.
#include "android/xubridge/UtilitiesJava.h"

#include <map>
#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/xubridge/XUJavaClassState.h"

namespace Android::XUBridge {

namespace {

// Holds the scripted answers of the utilities class and registers the Java methods that read them.
// Define resets the state before loading the class, and the setters change it afterwards. The
// method bodies read the state at call time, so a new answer or failure applies from the next Java
// call.
struct State {
    std::optional<std::string> googlePlayAdvertisingId = UtilitiesJava::DefaultGooglePlayAdvertisingId;
    std::optional<std::string> amazonAdvertisingId = UtilitiesJava::DefaultAmazonAdvertisingId;
    std::optional<std::string> advertisingIdFailure;
    std::map<std::string, int32_t> metaData;
};

// The state is built on first use, so it is ready whichever caller comes first.
XUJavaClassState<State>& Utilities() {
    static XUJavaClassState<State> state;
    return state;
}

// The member pointer picks which id to answer, so both methods share one body and one failure
// rule.
JavaMethodBody AdvertisingIdAnswer(std::optional<std::string> State::*answer) {
    return [answer](const JavaArgs&) {
        // Failure and id are copied in one Use, so they belong to the same moment.
        auto [failure, id] =
            Utilities().Use([&](State& s) { return std::make_pair(s.advertisingIdFailure, s.*answer); });
        // A set failure wins over an id that is also set.
        if (failure) throw JavaException(*failure, "advertising id unavailable");
        return id ? JavaValue(std::move(*id)) : JavaValue();
    };
}

}  // namespace

void UtilitiesJava::Define() {
    Utilities().Reset();
    auto utilities = JavaClassLoader::DefineClass(ClassName);
    utilities->AddStaticMethod("UtilitiesGetGooglePlayAdvertisingId", "()Ljava/lang/String;",
                               AdvertisingIdAnswer(&State::googlePlayAdvertisingId));
    utilities->AddStaticMethod("UtilitiesGetAmazonAdvertisingId", "()Ljava/lang/String;",
                               AdvertisingIdAnswer(&State::amazonAdvertisingId));
    utilities->AddStaticMethod("UtilitiesGetMetaDataInt", "(Ljava/lang/String;)I", [](const JavaArgs& args) {
        const std::string name = args[0].AsString().value_or("");
        return JavaValue(Utilities().Use([&](State& s) {
            auto it = s.metaData.find(name);
            // Looking up with find keeps a read from adding the name to the map.
            return it == s.metaData.end() ? int32_t{0} : it->second;
        }));
    });
}

void UtilitiesJava::SetGooglePlayAdvertisingId(std::optional<std::string> id) {
    Utilities().Set(&State::googlePlayAdvertisingId, std::move(id));
}

void UtilitiesJava::SetAmazonAdvertisingId(std::optional<std::string> id) {
    Utilities().Set(&State::amazonAdvertisingId, std::move(id));
}

void UtilitiesJava::SetAdvertisingIdFailure(std::optional<std::string> javaExceptionClass) {
    Utilities().Set(&State::advertisingIdFailure, std::move(javaExceptionClass));
}

void UtilitiesJava::SetMetaDataInt(const std::string& name, int32_t value) {
    Utilities().Use([&](State& s) { return s.metaData[name] = value; });
}

}  // namespace Android::XUBridge
