// The library's device-utilities class com.xubridge.Utilities.Utilities: the store advertising ids and the
// application's integer meta-data, with answers a test scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Android::XUBridge {

class UtilitiesJava {
public:
    UtilitiesJava() = delete;

    static constexpr const char* ClassName = "com.xubridge.Utilities.Utilities";
    static constexpr const char* DefaultGooglePlayAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    static constexpr const char* DefaultAmazonAdvertisingId = "df07c7dc-cea7-4a89-b328-810ff5acb15d";

    // Loads the class with the default ids, no meta-data and no failure.
    static void Define();

    // What UtilitiesGetGooglePlayAdvertisingId / UtilitiesGetAmazonAdvertisingId answer; nullopt is Java's null.
    static void SetGooglePlayAdvertisingId(std::optional<std::string> id);
    static void SetAmazonAdvertisingId(std::optional<std::string> id);
    // While set, both advertising-id methods throw a Java exception of that class (as the Play services client
    // does without the services); nullopt answers again.
    static void SetAdvertisingIdFailure(std::optional<std::string> javaExceptionClass);
    // UtilitiesGetMetaDataInt(name) answers the value; a name never set answers 0, as Bundle.getInt does.
    static void SetMetaDataInt(const std::string& name, int32_t value);
};

}  // namespace Android::XUBridge
