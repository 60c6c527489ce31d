// Typed facade over the engine's key-value store: fixes how bools, doubles, date-times and objects are encoded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/time/DateTime.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/JsonSerializer.h"
#include "framework/helpers/Vaskel/JsonConvert.h"

namespace Modules::General {

// Main thread only. Setters write to the store's memory at once and flush only when asked; removals always flush.
class CustomPlayerPrefs {
public:
    CustomPlayerPrefs() = delete;

    static constexpr const char* DOUBLE_FORMAT_SPECIFIER = "G17";
    static constexpr const char* DEFAULT_STRING = "";
    static constexpr Core::DateTime DEFAULT_DATE_TIME = Core::DateTime();
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;

    static void SetBool(const std::string& key, bool value, bool isSaveImmediately = false);
    static void SetInt(const std::string& key, int value, bool isSaveImmediately = false);
    static void SetFloat(const std::string& key, float value, bool isSaveImmediately = false);
    static void SetDouble(const std::string& key, double value, bool isSaveImmediately = false);  // "G17" text
    static void SetString(const std::string& key, const std::string& value, bool isSaveImmediately = false);
    // Decimal text of the packed 64-bit form (Core::DateTime::ToBinary).
    static void SetDateTime(const std::string& key, Core::DateTime value, bool isSaveImmediately = false);

    // The package's JSON text of the value; "" for a null pointer.
    template <class T>
    static void SetObjectValue(const std::string& key, const T& value, bool saveImmediately = false) {
        SetString(key, ToJsonText(value), saveImmediately);
    }

    static bool GetBool(const std::string& key);  // stored int is exactly 1
    static bool GetBool(const std::string& key, bool defaultValue);
    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);
    // Never fails: empty or unparsable text gives the default.
    static double GetDouble(const std::string& key);
    static double GetDouble(const std::string& key, double defaultValue);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // Empty text gives the default; text that is not a 64-bit decimal integer fails with FormatException or
    // OverflowException, ticks outside the range with ArgumentException.
    static Core::DateTime GetDateTime(const std::string& key);
    static Core::DateTime GetDateTime(const std::string& key, Core::DateTime defaultValue);

    // Empty text gives defaultValue. Otherwise the package reads the text; when it throws, the compact JSON
    // reader gets a second go and its own error reaches the caller (no default for an unreadable text).
    template <class T>
    static T GetObjectValue(const std::string& key, T defaultValue = T()) {
        const std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        try {
            return Quarrin::Serialization::JsonSerializer().Deserialize<T>(text);
        } catch (...) {
        }
        return Vaskel::JsonConvert::DeserializeObject<T>(text);
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);  // then flushes
    static void DeleteAll();                        // every key of the application, then flushes
    static void Save();

    // The encodings shared with the data state, which writes the store directly.
    static std::string DoubleToText(double value);
    static std::string DateTimeToText(Core::DateTime value);
    static Core::DateTime DateTimeFromText(const std::string& text);  // throws as GetDateTime

    template <class T>
    static std::string ToJsonText(const T& value) {
        if constexpr (IsPointer<T>::value) {
            return value ? Quarrin::Serialization::JsonSerializer().Serialize(*value) : std::string(DEFAULT_STRING);
        } else {
            return Quarrin::Serialization::JsonSerializer().Serialize(value);
        }
    }

private:
    template <class T>
    struct IsPointer : std::false_type {};
    template <class X>
    struct IsPointer<std::shared_ptr<X>> : std::true_type {};
    template <class X>
    struct IsPointer<std::unique_ptr<X>> : std::true_type {};
    static void FlushWhen(bool isSaveImmediately);
};

}  // namespace Modules::General
