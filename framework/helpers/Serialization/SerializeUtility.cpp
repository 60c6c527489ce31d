// Field walks over the descriptor chain; JSON texts compare values so that equal content counts as equal.
#include "framework/helpers/Serialization/SerializeUtility.h"

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/Serialization/NonSerializedAttribute.h"
#include "framework/helpers/Vaskel/JsonConvert.h"

namespace Modules::General::Serialization {

using Core::BindingFlags;

// Walks a type's descriptors from the most derived type down to its bases, so the nearest
// declaration of a name comes first. FindFields narrows the list from GetDeepFields to the fields
// with one attribute and reads their values, and DiffFields runs it on two objects and compares
// the values as JSON text. The pairs of name and text it returns can be written back with
// SerializedField::ApplyValue, which finds its field again through GetDeepField.
const Core::FieldInfo* SerializeUtility::GetDeepField(const Core::Type* type, std::string_view name,
                                                      BindingFlags flags) {
    for (const Core::Type* current = type; current; current = current->BaseType()) {
        if (const Core::FieldInfo* field = current->GetField(name, flags | BindingFlags::DeclaredOnly)) return field;
    }
    return nullptr;
}

std::vector<const Core::FieldInfo*> SerializeUtility::GetDeepFields(const Core::Type* type, BindingFlags flags) {
    const Core::Type* notSerialized = Core::TypeOf<NonSerializedAttribute>();
    std::vector<const Core::FieldInfo*> fields;
    for (const Core::Type* current = type; current; current = current->BaseType()) {
        // Each level reports only its own fields. Without DeclaredOnly an inherited field could
        // turn up again at a base level, and FindFields would then add its name twice and throw.
        for (const Core::FieldInfo* field : current->GetFields(flags | BindingFlags::DeclaredOnly)) {
            if (!field->GetCustomAttribute(notSerialized)) fields.push_back(field);
        }
    }
    return fields;
}

SerializeUtility::FieldValues SerializeUtility::FindFields(const Core::Object& obj, const Core::Type* attributeType) {
    if (!obj) throw Core::ArgumentNullException("obj");
    FieldValues values;
    // No attribute selects no fields, so DiffFields called with its default attributeType returns
    // an empty list.
    if (!attributeType) return values;
    for (const Core::FieldInfo* field :
         GetDeepFields(obj.GetType(), BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance)) {
        if (field->GetCustomAttribute(attributeType)) values.Add(field->Name(), field->GetValue(obj));
    }
    return values;
}

std::vector<SerializedField> SerializeUtility::DiffFields(const Core::Object& referenceObject,
                                                          const Core::Object& instance,
                                                          const Core::Type* attributeType) {
    const FieldValues changed = FindFields(instance, attributeType);
    const FieldValues reference = FindFields(referenceObject, attributeType);
    std::vector<SerializedField> differences;
    for (const auto& [name, value] : changed) {
        const Core::Object* before = reference.Find(name);
        // The two objects may be of different types, so a field of instance can be missing from
        // the reference.
        if (!before) continue;
        std::string text = Vaskel::JsonConvert::SerializeObject(value);
        if (text == Vaskel::JsonConvert::SerializeObject(*before)) continue;
        CustomDebug::Log(name + " : " + Detail::CollectionValueText(value));
        // The new text is kept, not the old one: with 10 in the reference and 12 in instance, the
        // entry holds "12".
        differences.push_back(SerializedField{name, std::move(text)});
    }
    return differences;
}

}  // namespace Modules::General::Serialization
