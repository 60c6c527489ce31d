// The dictionary's failure texts and the untyped dictionary view with the runtime's IDictionary checks.
#include "framework/helpers/OrderedDictionary.h"

#include <cstdint>

#include "core/errors/DuplicateKeyError.h"
#include "core/text/NumberFormat.h"
#include "core/types/TypeDetails.h"

namespace Modules::General {

namespace Detail {

void ThrowKeyNotFound(const std::string& keyText) {
    throw Core::KeyNotFoundException("The given key '" + keyText + "' was not present in the dictionary.");
}

void ThrowDuplicateKey(const std::string& keyText) { throw Core::DuplicateKeyError(keyText); }

// Gives the value's text for the message in CheckCollectionItem. Types are compared exactly, so
// each Unbox names the very type that is held. True gives "True" and an Int32 of 42 gives "42"; a
// type not listed gives its full type name instead of its value.
std::string CollectionValueText(const Core::Object& value) {
    if (!value) return "";
    const Core::Type* type = value.GetType();
    if (type == Core::KnownTypes::String()) return value.Unbox<std::string>();
    if (type == Core::KnownTypes::Boolean()) return value.Unbox<bool>() ? "True" : "False";
    if (type == Core::KnownTypes::Int32()) return Core::FormatNumber(value.Unbox<std::int32_t>(), "");
    if (type == Core::KnownTypes::Int64()) return Core::FormatNumber(value.Unbox<std::int64_t>(), "");
    if (type == Core::KnownTypes::UInt32()) return Core::FormatNumber(value.Unbox<std::uint32_t>(), "");
    if (type == Core::KnownTypes::UInt64()) return Core::FormatNumber(value.Unbox<std::uint64_t>(), "");
    if (type == Core::KnownTypes::Int16()) return Core::FormatNumber(value.Unbox<std::int16_t>(), "");
    if (type == Core::KnownTypes::UInt16()) return Core::FormatNumber(value.Unbox<std::uint16_t>(), "");
    if (type == Core::KnownTypes::Byte()) return Core::FormatNumber(value.Unbox<std::uint8_t>(), "");
    if (type == Core::KnownTypes::SByte()) return Core::FormatNumber(value.Unbox<std::int8_t>(), "");
    if (type == Core::KnownTypes::Single()) return Core::FormatFloat(value.Unbox<float>());
    if (type == Core::KnownTypes::Double()) return Core::FormatDouble(value.Unbox<double>());
    return type->FullName();
}

void CheckCollectionItem(const Core::Type* itemType, const Core::Object& item, const char* paramName) {
    // Null is handled first because the type test below needs an item with a type. It is accepted
    // for reference types and refused for value types, which have no null.
    if (!item) {
        if (itemType->IsValueType()) throw Core::ArgumentNullException(paramName);
        return;
    }
    if (itemType->IsAssignableFrom(item.GetType())) return;
    throw Core::ArgumentException("The value \"" + CollectionValueText(item) + "\" is not of type \"" +
                                      itemType->ToString() + "\" and cannot be used in this generic collection.",
                                  paramName);
}

}  // namespace Detail

// A view over null is allowed: access stays null, Count gives 0 and Entries gives nothing, while
// the lookups and changes throw NullReferenceException. Otherwise access points into the type's
// details, not into the dictionary object, so those details must outlive the view.
DictionaryView::DictionaryView(Core::Object dictionary) : source(std::move(dictionary)) {
    if (!source) return;
    const auto& found = Core::detail::TypeFactory::DetailsOf(*source.GetType()).dictionary;
    // A type is a dictionary exactly when its details have a count function; IsDictionary uses the
    // same test.
    if (!found.count) Core::detail::ThrowInvalidCast(source.GetType(), Core::KnownTypes::NonGenericIDictionary());
    access = &found;
}

// Null gives false here, although the constructor accepts it.
bool DictionaryView::IsDictionary(const Core::Object& value) {
    return value && Core::detail::TypeFactory::DetailsOf(*value.GetType()).dictionary.count != nullptr;
}

const Core::Type* DictionaryView::KeyType() const {
    // The key type is generic argument 0 of the held object's type and the value type is argument
    // 1.
    return source ? source.GetType()->GetGenericArguments().at(0) : nullptr;
}

const Core::Type* DictionaryView::ValueType() const {
    return source ? source.GetType()->GetGenericArguments().at(1) : nullptr;
}

std::size_t DictionaryView::Count() const { return access ? access->count(source.RawPointer()) : 0; }

std::vector<std::pair<Core::Object, Core::Object>> DictionaryView::Entries() const {
    // The pairs are returned in a vector of their own, so a caller may set or remove entries
    // through the view while walking it.
    if (!access) return {};
    return access->entries(source.RawPointer());
}

bool DictionaryView::TryGetValue(const Core::Object& key, Core::Object& value) const {
    if (!access) throw Core::NullReferenceException();
    if (!key) throw Core::ArgumentNullException("key");
    // A key of another type cannot be present, so the answer is false and not an error, and value
    // is left alone. An Int64 key 5 is not found among Int32 keys, even when 5 is there.
    if (!KeyType()->IsAssignableFrom(key.GetType())) return false;
    return access->tryGetValue(source.RawPointer(), key, value);
}

void DictionaryView::Set(const Core::Object& key, const Core::Object& value) const {
    if (!access) throw Core::NullReferenceException();
    // Needed besides the check below, which lets null pass when the key type is a reference type;
    // no key may be null.
    if (!key) throw Core::ArgumentNullException("key");
    Detail::CheckCollectionItem(KeyType(), key, "key");
    // Unlike the lookups, a wrong type throws here. Both checks come before the write, so a
    // refused key or value leaves the dictionary unchanged.
    Detail::CheckCollectionItem(ValueType(), value, "value");
    access->set(source.RawPointer(), key, value);
}

bool DictionaryView::Remove(const Core::Object& key) const {
    if (!access) throw Core::NullReferenceException();
    if (!key) throw Core::ArgumentNullException("key");
    // As in TryGetValue, a key of the wrong type counts as absent: nothing is removed and the
    // result is false.
    if (!KeyType()->IsAssignableFrom(key.GetType())) return false;
    return access->remove(source.RawPointer(), key);
}

void DictionaryView::Clear() const {
    // Clearing a view over null is an error, although its Count reads as 0.
    if (!access) throw Core::NullReferenceException();
    access->clear(source.RawPointer());
}

}  // namespace Modules::General
