// A dictionary kept as two parallel lists that the engine's serializer can store; the operations act on the
// live dictionary, which is rebuilt from the lists after a load.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/helpers/OrderedDictionary.h"

namespace Modules::General {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Dictionary = OrderedDictionary<TKey, TValue>;

    SerializableDictionary() = default;

    std::vector<TKey> Keys() const { return dictionary.Keys(); }
    std::vector<TValue> Values() const { return dictionary.Values(); }
    std::size_t Count() const noexcept { return dictionary.Count(); }

    // The indexer: KeyNotFoundException for a missing key on get; set adds or replaces.
    const TValue& operator[](const TKey& key) const { return dictionary.At(key); }
    void Set(const TKey& key, TValue value) { dictionary.Set(key, std::move(value)); }
    // The indexer with default: the value under key, or defaultValue when absent.
    TValue Get(const TKey& key, TValue defaultValue) const {
        const TValue* found = dictionary.Find(key);
        return found ? *found : defaultValue;
    }

    bool TryGetValue(const TKey& key, TValue& value) const { return dictionary.TryGetValue(key, value); }
    // ArgumentException for a key already present.
    void Add(const TKey& key, TValue value) { dictionary.Add(key, std::move(value)); }
    void Clear() noexcept { dictionary.Clear(); }
    bool Remove(const TKey& key) { return dictionary.Remove(key); }
    bool ContainsKey(const TKey& key) const { return dictionary.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return dictionary.ContainsValue(value); }

    typename Dictionary::const_iterator begin() const noexcept { return dictionary.begin(); }
    typename Dictionary::const_iterator end() const noexcept { return dictionary.end(); }

    // The engine's serialization callbacks. Before a save nothing is copied: the stored lists stay what was
    // loaded or edited, and run-time changes to the dictionary are not saved.
    void OnBeforeSerialize() {}
    // After a load the dictionary is rebuilt from the lists in order: a later duplicate key wins, and keys
    // without a value or values without a key are left out.
    void OnAfterDeserialize() {
        dictionary = Dictionary();
        const std::size_t paired = keysList.size() < valuesList.size() ? keysList.size() : valuesList.size();
        for (std::size_t i = 0; i < paired; ++i) dictionary.Set(keysList[i], valuesList[i]);
    }

    std::vector<TKey> keysList;      // stored by the engine's serializer
    std::vector<TValue> valuesList;  // stored by the engine's serializer

private:
    Dictionary dictionary;  // not stored
};

}  // namespace Modules::General
