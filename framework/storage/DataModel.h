// The base of every persisted model: it knows the data source that loaded it.
#pragma once

#include <memory>

#include "core/types/TypeOf.h"

namespace Modules::Quarrin::Storage {

class IDataSource;
template <class T>
class DataSource;

// Models are copied by the serializers, so a model class must be copyable and have a JSON form
// (to_json / from_json found by argument-dependent lookup).
class DataModel {
public:
    virtual ~DataModel() = default;

    // The source that loaded this model; none before Load (or when that source has gone).
    std::shared_ptr<IDataSource> DataSource() const { return dataSource.lock(); }

    // Closes the linked source with saving.
    virtual void Close();
    // The linked source's Save(); false without one.
    bool Save();

protected:
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

private:
    template <class T>
    friend class Storage::DataSource;

    // Weak, so a model outliving its source never reaches a destroyed one.
    std::weak_ptr<IDataSource> dataSource;
};

// A model class registers itself with its base, since its descriptor's name is its data-source identifier:
// BREWDOCK_CLASS(Profile, "Game", "Profile") { type.Base<Modules::Quarrin::Storage::DataModel>(); }
BREWDOCK_CLASS(DataModel, "Modules.Quarrin.Storage", "DataModel") {}

}  // namespace Modules::Quarrin::Storage
