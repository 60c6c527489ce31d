// Re-applies one field's JSON text through the compact JSON reader.
#include "framework/helpers/Serialization/SerializedField.h"

#include "framework/helpers/Serialization/SerializeUtility.h"
#include "framework/helpers/Vaskel/Json.h"

namespace Modules::General::Serialization {

// Carries a stored difference back into a live object: the name picks the field, the field's
// declared type tells the reader what to build, and a type check comes before the write.
void SerializedField::ApplyValue(const Core::Object& obj) const {
    if (!obj) return;
    const Core::FieldInfo* found = SerializeUtility::GetDeepField(
        obj.GetType(), field,
        Core::BindingFlags::Public | Core::BindingFlags::NonPublic | Core::BindingFlags::Instance);
    if (!found) return;
    // Reading is finished before anything is written, so a reader error leaves the field as it
    // was.
    const Core::Object value = Vaskel::Json::Deserialize(std::string_view(jsonValue), found->FieldType());
    if (found->FieldType()->IsInstanceOfType(value)) found->SetValue(obj, value);
}

}  // namespace Modules::General::Serialization
