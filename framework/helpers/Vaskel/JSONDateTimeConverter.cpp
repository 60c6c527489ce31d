// The date-time's text is invariant (':' between hours, minutes and seconds) whatever the device's locale.
#include "framework/helpers/Vaskel/JSONDateTimeConverter.h"

#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JsonValueConversion.h"

namespace Vaskel {

bool JSONDateTimeConverter::IsCanBeDeserialized(const Core::Type* type) const {
    return type == Core::TypeOf<Core::DateTime>();
}

Core::Object JSONDateTimeConverter::Serialize(const Core::Object& value) const {
    const Core::DateTime universal = value.Unbox<Core::DateTime>().ToUniversalTime();
    JsonDictionary written;
    written.Add("__type", Core::Object::Box(std::string("DateTime")));
    written.Add("iso", Core::Object::Box(universal.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")));
    return Core::Object::Box(std::move(written));
}

Core::Object JSONDateTimeConverter::Deserialize(const Core::Object& value) const {
    const auto read = Detail::AsJsonDictionary(value);
    const std::string iso = read->At("iso").Unbox<std::string>();
    // A text without a zone is taken as universal time too, which is how it was written.
    return Core::Object::Box(Core::DateTime::Parse(iso, Core::DateTimeStyles::AssumeUniversal));
}

}  // namespace Vaskel
