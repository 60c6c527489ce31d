// Identifiers, default paths and model conversion shared by the data sources.
#pragma once

#include <memory>
#include <string>

#include "core/errors/Exception.h"
#include "core/types/ClassName.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Storage {

class DataSourceUtilities {
public:
    DataSourceUtilities() = delete;

    // The simple name of T's descriptor ("Profile", "Slot`1"): it names files on disk, so it never comes from
    // the compiler, and a model class must be registered (BREWDOCK_CLASS).
    template <class T>
    static std::string GetIdentifierFromType() {
        return Core::ClassName<T>();
    }
    static std::string GetPathFromIdentifier(const std::string& identifier) { return identifier + ".dat"; }

    // None -> null; a T -> a model holding a copy; anything else fails with InvalidCastException.
    template <class T>
    static std::shared_ptr<T> ConvertToDataModel(const Serialization::SerializableObject& data) {
        if (!data.HasValue()) return nullptr;
        if (const T* model = data.template As<T>()) return std::make_shared<T>(*model);
        if (const std::shared_ptr<T>* shared = data.template As<std::shared_ptr<T>>()) return *shared;
        throw Core::InvalidCastException("The type if data '" + Core::ClassName(data.Type()) +
                                         "' doesn't match expected type of data model '" + GetIdentifierFromType<T>() +
                                         "'");
    }
};

}  // namespace Modules::Quarrin::Storage
