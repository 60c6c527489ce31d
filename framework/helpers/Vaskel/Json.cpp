// The converter tables, built once on first use and never changed, so any thread may read them.
#include "framework/helpers/Vaskel/Json.h"

#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JSONAnimationCurveConverter.h"
#include "framework/helpers/Vaskel/JSONDateTimeConverter.h"
#include "framework/helpers/Vaskel/JSONKeyFrameConverter.h"
#include "framework/helpers/Vaskel/JSONParser.h"
#include "framework/helpers/Vaskel/JSONSerializer.h"

namespace Vaskel {

namespace {

// One instance of each converter, shared by both tables, so a lookup by type and a lookup by name
// reach the same object.
struct Converters {
    std::shared_ptr<const JSONCustomConverter> dateTime = std::make_shared<JSONDateTimeConverter>();
    std::shared_ptr<const JSONCustomConverter> curve = std::make_shared<JSONAnimationCurveConverter>();
    std::shared_ptr<const JSONCustomConverter> key = std::make_shared<JSONKeyFrameConverter>();
};

const Converters& TheConverters() {
    // A function-local static is built on the first call, and the language makes concurrent first
    // calls wait for it.
    static const Converters converters;
    return converters;
}

}  // namespace

const Json::ConverterTable& Json::JsonConverters() {
    // The lambda fills a local table and runs once, which lets the finished table be const.
    static const ConverterTable table = [] {
        const Converters& converters = TheConverters();
        ConverterTable made;
        made.Add(Core::TypeOf<Core::DateTime>(), converters.dateTime);
        made.Add(Core::TypeOf<Engine::AnimationCurve>(), converters.curve);
        made.Add(Core::TypeOf<Engine::Keyframe>(), converters.key);
        return made;
    }();
    return table;
}

const Json::ConverterNameTable& Json::JsonConvertersString() {
    static const ConverterNameTable table = [] {
        const Converters& converters = TheConverters();
        ConverterNameTable made;
        made.Add("DateTime", converters.dateTime);
        made.Add("AnimationCurve", converters.curve);
        made.Add("Keyframe", converters.key);
        return made;
    }();
    return table;
}

Core::Object Json::Deserialize(std::string_view json, const Core::Type* type) {
    // Checked here, before any text is read.
    if (!type) throw Core::ArgumentNullException("type");
    return JSONParser::Parse(json, type);
}

Core::Object Json::Deserialize(const char* json, const Core::Type* type) {
    // Must come first: a string_view cannot be built from a null pointer. It also means a null
    // text gives none even when type is null.
    if (!json) return Core::Object();
    // The explicit string_view selects the other overload; passing json as it is would call this
    // one again without end.
    return Deserialize(std::string_view(json), type);
}

// The template overload in the header boxes its argument and then ends up here.
std::string Json::Serialize(const Core::Object& obj) { return JSONSerializer::Serialize(obj); }

}  // namespace Vaskel
