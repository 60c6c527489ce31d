// A name-to-type table guarded by one lock; names are the descriptors' full names.
#include "framework/helpers/Serialization/SerializedTypeRegistry.h"

#include <map>
#include <mutex>
#include <string>

#include "core/errors/Exception.h"
#include "framework/helpers/Vaskel/JSONParser.h"

namespace Modules::General::Serialization {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, const Core::Type*, std::less<>> types;
};

void AddBuiltIns(std::map<std::string, const Core::Type*, std::less<>>& types) {
    using Core::KnownTypes;
    for (const Core::Type* type :
         {KnownTypes::Object(), KnownTypes::Boolean(), KnownTypes::Char(), KnownTypes::SByte(), KnownTypes::Byte(),
          KnownTypes::Int16(), KnownTypes::UInt16(), KnownTypes::Int32(), KnownTypes::UInt32(), KnownTypes::Int64(),
          KnownTypes::UInt64(), KnownTypes::Single(), KnownTypes::Double(), KnownTypes::String()}) {
        types[type->FullName()] = type;
    }
    // What the reader makes of untyped text: a value loaded without a type name is saved under one of these, and
    // must load again after that save.
    for (const Core::Type* type : {Vaskel::JSONParser::defaultDictionaryType(), KnownTypes::Object()->MakeArrayType()}) {
        types[type->FullName()] = type;
    }
}

Registry& TheRegistry() {
    static Registry* const registry = [] {
        auto* made = new Registry();
        AddBuiltIns(made->types);
        return made;
    }();
    return *registry;
}

}  // namespace

void SerializedTypeRegistry::Allow(const Core::Type* type) {
    if (!type) throw Core::ArgumentNullException("type");
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> hold(registry.lock);
    registry.types[type->FullName()] = type;
}

const Core::Type* SerializedTypeRegistry::Find(std::string_view fullName) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> hold(registry.lock);
    auto found = registry.types.find(fullName);
    return found == registry.types.end() ? nullptr : found->second;
}

void SerializedTypeRegistry::ResetForTests() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> hold(registry.lock);
    registry.types.clear();
    AddBuiltIns(registry.types);
}

}  // namespace Modules::General::Serialization
