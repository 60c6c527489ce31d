// Typed facade over the engine's key-value store.
#include "framework/storage/CustomPlayerPrefs.h"

#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"

namespace Modules::General {

using Engine::PlayerPrefs;

void CustomPlayerPrefs::FlushWhen(bool isSaveImmediately) {
    // Save takes no key, so one flush also covers earlier setters that passed false. A run of
    // writes can pass true on the last one alone.
    if (isSaveImmediately) PlayerPrefs::Save();
}

void CustomPlayerPrefs::SetBool(const std::string& key, bool value, bool isSaveImmediately) {
    // Bools share the int encoding, so GetInt on the same key reads 1 or 0.
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}
void CustomPlayerPrefs::SetInt(const std::string& key, int value, bool isSaveImmediately) {
    PlayerPrefs::SetInt(key, value);
    FlushWhen(isSaveImmediately);
}
void CustomPlayerPrefs::SetFloat(const std::string& key, float value, bool isSaveImmediately) {
    PlayerPrefs::SetFloat(key, value);
    FlushWhen(isSaveImmediately);
}
void CustomPlayerPrefs::SetDouble(const std::string& key, double value, bool isSaveImmediately) {
    // Stored as text because going through SetFloat would lose precision. Seventeen significant
    // digits are enough to restore any finite double exactly: 0.1 becomes "0.10000000000000001".
    SetString(key, DoubleToText(value), isSaveImmediately);
}
void CustomPlayerPrefs::SetString(const std::string& key, const std::string& value, bool isSaveImmediately) {
    PlayerPrefs::SetString(key, value);
    FlushWhen(isSaveImmediately);
}
void CustomPlayerPrefs::SetDateTime(const std::string& key, Core::DateTime value, bool isSaveImmediately) {
    // The packed form needs 64 bits, more than the int setter is given, so it travels as decimal
    // text.
    SetString(key, DateTimeToText(value), isSaveImmediately);
}

bool CustomPlayerPrefs::GetBool(const std::string& key) { return GetBool(key, false); }
bool CustomPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    // The default is turned into its int form so that one comparison serves both stored and absent
    // keys. A stored 2 reads as false even when defaultValue is true.
    return PlayerPrefs::GetInt(key, defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE) == BOOL_TRUE_INT_VALUE;
}
int CustomPlayerPrefs::GetInt(const std::string& key) { return GetInt(key, DEFAULT_INT_VALUE); }
int CustomPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
float CustomPlayerPrefs::GetFloat(const std::string& key) { return GetFloat(key, DEFAULT_FLOAT_VALUE); }
float CustomPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
double CustomPlayerPrefs::GetDouble(const std::string& key) { return GetDouble(key, DEFAULT_DOUBLE_VALUE); }
double CustomPlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    double result = 0.0;
    // The parsed number is used only on success, so text such as "abc" gives defaultValue and not
    // the 0.0 set above.
    return Core::TryParseDouble(text, result) ? result : defaultValue;
}
std::string CustomPlayerPrefs::GetString(const std::string& key) { return GetString(key, DEFAULT_STRING); }
std::string CustomPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
Core::DateTime CustomPlayerPrefs::GetDateTime(const std::string& key) { return GetDateTime(key, DEFAULT_DATE_TIME); }
Core::DateTime CustomPlayerPrefs::GetDateTime(const std::string& key, Core::DateTime defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    // Unlike GetDouble, text that cannot be parsed is not replaced by the default; the exception
    // passes to the caller.
    return DateTimeFromText(text);
}

bool CustomPlayerPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void CustomPlayerPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
    // Removals have no flag to delay the flush, so deleting many keys one by one flushes once per
    // key. Setter values still waiting are flushed along with it.
    PlayerPrefs::Save();
}
void CustomPlayerPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}
void CustomPlayerPrefs::Save() { PlayerPrefs::Save(); }

// GetDouble must be able to parse whatever this writes, so a change of format also affects values
// already stored.
std::string CustomPlayerPrefs::DoubleToText(double value) { return Core::FormatNumber(value, DOUBLE_FORMAT_SPECIFIER); }
std::string CustomPlayerPrefs::DateTimeToText(Core::DateTime value) { return std::to_string(value.ToBinary()); }
Core::DateTime CustomPlayerPrefs::DateTimeFromText(const std::string& text) {
    // Exact inverse of DateTimeToText: the integer is parsed first, then unpacked. Empty text has
    // no branch here; GetDateTime filters it out beforehand, and direct callers have to do the
    // same if they want a default.
    return Core::DateTime::FromBinary(Core::ParseInt64(text));
}

}  // namespace Modules::General
