// The persisted data state as modules see it: typed values by dotted path, mirrored into the key-value store.
#pragma once

#include <string>
#include <type_traits>

#include "core/time/DateTime.h"
#include "core/types/TypeOf.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataState.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::General {

// The store's encoding of a data-state value of type T, under the full path as key. int, float, string and bool
// (int 1 / 0) keep the store's own kinds, a date-time is the packed decimal text, anything else the package's
// JSON text ("null" for a null value). Writes are never flushed here.
template <class T>
struct DataStatePrefsCodec {
    static void Write(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Engine::PlayerPrefs::SetInt(
                key, value ? CustomPlayerPrefs::BOOL_TRUE_INT_VALUE : CustomPlayerPrefs::BOOL_FALSE_INT_VALUE);
        } else if constexpr (std::is_same_v<T, int>) {
            Engine::PlayerPrefs::SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Engine::PlayerPrefs::SetFloat(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Engine::PlayerPrefs::SetString(key, value);
        } else if constexpr (std::is_same_v<T, Core::DateTime>) {
            Engine::PlayerPrefs::SetString(key, CustomPlayerPrefs::DateTimeToText(value));
        } else {
            Engine::PlayerPrefs::SetString(key, Quarrin::Serialization::JsonSerializer().Serialize(value));
        }
    }
    // Bad date-time or JSON text fails with the reader's error.
    static T Read(const std::string& key, const T& defaultValue) {
        if constexpr (std::is_same_v<T, bool>) {
            return Engine::PlayerPrefs::GetInt(key, defaultValue ? CustomPlayerPrefs::BOOL_TRUE_INT_VALUE
                                                                 : CustomPlayerPrefs::BOOL_FALSE_INT_VALUE) ==
                   CustomPlayerPrefs::BOOL_TRUE_INT_VALUE;
        } else if constexpr (std::is_same_v<T, int>) {
            return Engine::PlayerPrefs::GetInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::PlayerPrefs::GetFloat(key, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Engine::PlayerPrefs::GetString(key, defaultValue);
        } else {
            const std::string text = Engine::PlayerPrefs::GetString(key);
            if (text.empty()) return defaultValue;
            if constexpr (std::is_same_v<T, Core::DateTime>) {
                return CustomPlayerPrefs::DateTimeFromText(text);
            } else {
                return Quarrin::Serialization::JsonSerializer().Deserialize<T>(text);
            }
        }
    }
};

// Main thread only. The typed operations are templates over the service's tree; the tree answers once it holds
// a path, the store is read only on a miss of Get.
class IDataStateService {
public:
    virtual ~IDataStateService() = default;

    // The tree's value; on a miss the stored value (or defaultValue when the key is absent) is put in the tree
    // through DataState::Set, so the path's listeners hear (T's default, value). The store is not written.
    template <class T>
    T Get(const std::string& path, T defaultValue = T()) {
        T value;
        if (State().TryGet(path, value)) return value;
        State().Set<T>(path, DataStatePrefsCodec<T>::Read(path, defaultValue));
        return State().Get<T>(path);
    }

    // The tree only; the store is not consulted.
    template <class T>
    bool TryGet(const std::string& path, T& value) {
        return State().TryGet(path, value);
    }

    // A path holding another type fails with InvalidCastException before the store or the tree changes.
    // With writeToPrefs the store is written (not flushed) before the tree.
    template <class T>
    void Set(const std::string& path, T value, bool writeToPrefs = true) {
        (void)State().Get<T>(path);
        if (writeToPrefs) DataStatePrefsCodec<T>::Write(path, value);
        State().Set<T>(path, std::move(value));
    }

    // Deletes the key from the store (no flush), then the path from the tree; no listener is called.
    virtual void Remove(const std::string& path) = 0;
    // Listeners added here belong to the group "default".
    virtual void AddListener(const std::string& valueName, DataState::UpdateCallback callback) = 0;
    virtual void RemoveListener(const std::string& valueName) = 0;

protected:
    virtual DataState& State() = 0;
};

BREWDOCK_INTERFACE(IDataStateService, "Modules.General", "IDataStateService") {}

}  // namespace Modules::General
