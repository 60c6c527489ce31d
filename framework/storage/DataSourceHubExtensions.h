// Typed lookups of data sources in a hub.
#pragma once

#include <memory>
#include <string>

#include "core/errors/Exception.h"
#include "core/types/ClassName.h"
#include "framework/storage/DataSourceUtilities.h"
#include "framework/storage/IDataSourceHub.h"

namespace Modules::Quarrin::Storage {

// Looks a source up in the hub and checks its model type before handing it out typed. Absence and
// a wrong type are kept apart: null lets a caller create and add a source, as DataModelSingleton
// does, while a mismatch throws.
class DataSourceHubExtensions {
public:
    DataSourceHubExtensions() = delete;

    // None when absent; InvalidCastException when the source holds another model type.
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> GetDataSource(const IDataSourceHub& hub, const std::string& identifier) {
        auto source = hub.GetDataSource(identifier);
        if (!source) return nullptr;
        if (auto typed = std::dynamic_pointer_cast<IDataSourceOf<T>>(source)) return typed;
        // typeid on a reference to a polymorphic object gives its run-time class, so the message
        // names the concrete source class, not the interface.
        const IDataSource& held = *source;
        throw Core::InvalidCastException("Unable to reinterpret a data source of type " +
                                         Core::ClassName(typeid(held)) + " as data source of type " +
                                         DataSourceUtilities::GetIdentifierFromType<T>());
    }
    // Finds only sources registered under the model class's own name; one added under a custom
    // identifier needs the overload above.
    template <class T>
    static std::shared_ptr<IDataSourceOf<T>> GetDataSource(const IDataSourceHub& hub) {
        return GetDataSource<T>(hub, DataSourceUtilities::GetIdentifierFromType<T>());
    }
};

}  // namespace Modules::Quarrin::Storage
