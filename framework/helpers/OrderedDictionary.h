// The runtime's Dictionary<TKey, TValue> as C++ holds it: entries enumerate in insertion order, and the class is
// bound to the System.Collections.Generic.Dictionary`2 descriptor so that it travels through Objects.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/types/KnownTypes.h"
#include "core/types/TypeOf.h"

namespace Modules::General {

namespace Detail {

// The key's text in the runtime's dictionary messages ("Key: 5").
template <class K>
std::string DictionaryKeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_same_v<K, bool>) {
        return key ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<K> && !std::is_same_v<K, char16_t>) {
        return Core::FormatNumber(key, "");
    } else if constexpr (std::is_enum_v<K>) {
        return Core::FormatNumber(static_cast<std::underlying_type_t<K>>(key), "");
    } else if constexpr (std::is_pointer_v<K> && requires { key->ToString(); }) {
        return key ? std::string(key->ToString()) : std::string();
    } else if constexpr (requires { key.ToString(); }) {
        return std::string(key.ToString());
    } else {
        return "?";
    }
}

[[noreturn]] void ThrowKeyNotFound(const std::string& keyText);
[[noreturn]] void ThrowDuplicateKey(const std::string& keyText);

}  // namespace Detail

// Removing an entry keeps the order of the others; a replaced value keeps its entry's place. Not thread-safe.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    std::size_t Count() const noexcept { return entries.size(); }
    bool Empty() const noexcept { return entries.empty(); }

    // KeyNotFoundException "The given key '<key>' was not present in the dictionary." when absent.
    const V& At(const K& key) const {
        const V* found = Find(key);
        if (!found) Detail::ThrowKeyNotFound(Detail::DictionaryKeyText(key));
        return *found;
    }
    V& At(const K& key) {
        V* found = Find(key);
        if (!found) Detail::ThrowKeyNotFound(Detail::DictionaryKeyText(key));
        return *found;
    }
    // The indexer's set: replaces the value in place or appends a new entry.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }
    // ArgumentException "An item with the same key has already been added. Key: <key>" for a present key.
    void Add(const K& key, V value) {
        if (Find(key)) Detail::ThrowDuplicateKey(Detail::DictionaryKeyText(key));
        Append(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (Find(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    // The value under key, or null when absent; valid until the dictionary next changes.
    const V* Find(const K& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    V* Find(const K& key) {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }
    bool ContainsValue(const V& value) const requires std::equality_comparable<V> {
        for (const Entry& entry : entries) {
            if (entry.second == value) return true;
        }
        return false;
    }
    bool Remove(const K& key) {
        auto found = index.find(key);
        if (found == index.end()) return false;
        const std::size_t position = found->second;
        index.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries.size(); ++i) index[entries[i].first] = i;
        return true;
    }
    void Clear() noexcept {
        entries.clear();
        index.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries.size());
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries.size());
        for (const Entry& entry : entries) values.push_back(entry.second);
        return values;
    }

    // Entries in insertion order; keys are not to be changed through them.
    const_iterator begin() const noexcept { return entries.begin(); }
    const_iterator end() const noexcept { return entries.end(); }

    // Same entries in the same order.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) requires
        std::equality_comparable<K> && std::equality_comparable<V> {
        return a.entries == b.entries;
    }

private:
    void Append(const K& key, V value) {
        entries.emplace_back(key, std::move(value));
        index.emplace(key, entries.size() - 1);
    }

    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> index;
};

// Untyped access to any Object whose class has dictionary access (an OrderedDictionary of any key and value),
// with the runtime's IDictionary checks on every key and value handed in.
class DictionaryView {
public:
    DictionaryView() = default;  // absent
    // InvalidCastException when dictionary is present but has no dictionary access.
    explicit DictionaryView(Core::Object dictionary);
    static bool IsDictionary(const Core::Object& value);

    bool HasValue() const noexcept { return source.HasValue(); }
    const Core::Type* KeyType() const;    // null when absent
    const Core::Type* ValueType() const;  // null when absent
    std::size_t Count() const;            // 0 when absent
    std::vector<std::pair<Core::Object, Core::Object>> Entries() const;
    // False for an absent key or one of another type.
    bool TryGetValue(const Core::Object& key, Core::Object& value) const;
    // ArgumentNullException "key" for an absent key; ArgumentException "The value "<v>" is not of type "<T>" and
    // cannot be used in this generic collection." (parameter "key" / "value") for a key or value of another
    // type; ArgumentNullException "value" for an absent value of a value type.
    void Set(const Core::Object& key, const Core::Object& value) const;
    bool Remove(const Core::Object& key) const;
    void Clear() const;
    const Core::Object& Source() const noexcept { return source; }

private:
    Core::Object source;
    const Core::detail::DictionaryAccess* access = nullptr;
};

namespace Detail {

// The text of a value in the runtime's collection messages: strings as they are, numbers and booleans as their
// ToString(), anything else by its type's full name.
std::string CollectionValueText(const Core::Object& value);

// The runtime's IList.Add / IDictionary checks of one item against the collection's item type.
void CheckCollectionItem(const Core::Type* itemType, const Core::Object& item, const char* paramName);

}  // namespace Detail

}  // namespace Modules::General

namespace Core {

template <class K, class V, class Hash, class KeyEqual>
struct TypeTraits<Modules::General::OrderedDictionary<K, V, Hash, KeyEqual>> {
    using Dictionary = Modules::General::OrderedDictionary<K, V, Hash, KeyEqual>;
    static const Type* CreateShell() {
        detail::ShellSpec spec;
        spec.genericDefinition = KnownTypes::DictionaryOfT();
        spec.genericArguments = {ShellOf<K>(), ShellOf<V>()};
        return detail::TypeFactory::CreateBound(spec, typeid(Dictionary), &Describe);
    }
    static void Describe(const Type& type, detail::TypeDetails& details) {
        detail::TypeFactory::DescribeWithoutClass(type, details);
        TypeBuilder<Dictionary>(type, details).template Constructor<>();
        details.dictionary.count = [](const void* dictionary) {
            return static_cast<const Dictionary*>(dictionary)->Count();
        };
        details.dictionary.entries = [](const void* dictionary) {
            std::vector<std::pair<Object, Object>> entries;
            for (const auto& entry : *static_cast<const Dictionary*>(dictionary)) {
                entries.emplace_back(ToObject(entry.first), ToObject(entry.second));
            }
            return entries;
        };
        details.dictionary.tryGetValue = [](const void* dictionary, const Object& key, Object& value) {
            const V* found = static_cast<const Dictionary*>(dictionary)->Find(FromObject<K>(key));
            if (!found) return false;
            value = ToObject(*found);
            return true;
        };
        details.dictionary.set = [](void* dictionary, const Object& key, const Object& value) {
            static_cast<Dictionary*>(dictionary)->Set(FromObject<K>(key), FromObject<V>(value));
        };
        details.dictionary.remove = [](void* dictionary, const Object& key) {
            return static_cast<Dictionary*>(dictionary)->Remove(FromObject<K>(key));
        };
        details.dictionary.clear = [](void* dictionary) { static_cast<Dictionary*>(dictionary)->Clear(); };
    }
};

}  // namespace Core
