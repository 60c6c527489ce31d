// One persisted model bound to one place in storage.
#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Modules::Quarrin::Storage {

class DataModel;

class IDataSource {
public:
    virtual ~IDataSource() = default;

    virtual const std::string& Identifier() const = 0;
    // None until loaded.
    virtual std::shared_ptr<Storage::DataModel> DataModel() const = 0;
    virtual std::type_index DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsExists() = 0;
    virtual void Load() = 0;
    virtual bool Save() = 0;
    virtual void Delete() = 0;
    virtual void Close(bool save = true) = 0;
};

// A data source whose model is a T.
template <class T>
class IDataSourceOf : public virtual IDataSource {
public:
    virtual std::shared_ptr<T> TypedDataModel() const = 0;
};

}  // namespace Modules::Quarrin::Storage
