// Identifiers, default paths and model conversion shared by the data sources.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/errors/Exception.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Storage {

class DataSourceUtilities {
public:
    DataSourceUtilities() = delete;

    // The simple name of a C++ type: no namespace, no enclosing class, no template arguments.
    static std::string SimpleTypeName(const std::type_index& type);
    // The full name with namespaces joined by dots ("Modules.Quarrin.Storage.DataSourceHub").
    static std::string FullTypeName(const std::type_index& type);

    template <class T>
    static std::string GetIdentifierFromType() {
        return SimpleTypeName(typeid(T));
    }
    static std::string GetPathFromIdentifier(const std::string& identifier) { return identifier + ".dat"; }

    // None -> null; a T -> a model holding a copy; anything else fails with InvalidCastException.
    template <class T>
    static std::shared_ptr<T> ConvertToDataModel(const Serialization::SerializableObject& data) {
        if (!data.HasValue()) return nullptr;
        if (const T* model = data.template As<T>()) return std::make_shared<T>(*model);
        if (const std::shared_ptr<T>* shared = data.template As<std::shared_ptr<T>>()) return *shared;
        throw Core::InvalidCastException("The type if data '" + SimpleTypeName(data.Type()) +
                                         "' doesn't match expected type of data model '" + GetIdentifierFromType<T>() +
                                         "'");
    }
};

}  // namespace Modules::Quarrin::Storage
