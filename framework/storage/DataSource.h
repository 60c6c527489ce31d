// The common life of a data source: load on demand (a new model when nothing is stored), save, close.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "framework/storage/DataModel.h"
#include "framework/storage/DataSourceUtilities.h"
#include "framework/storage/IDataSource.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Storage {

// Make sources with std::make_shared: the model's link back to its source is a weak pointer to it.
template <class T>
class DataSource : public IDataSourceOf<T>, public std::enable_shared_from_this<DataSource<T>> {
    static_assert(std::is_base_of_v<Storage::DataModel, T>, "T must derive from DataModel.");
    static_assert(std::is_default_constructible_v<T>, "T needs a constructor without arguments.");

public:
    const std::string& Identifier() const override { return identifier; }
    std::shared_ptr<Storage::DataModel> DataModel() const override { return model; }
    std::shared_ptr<T> TypedDataModel() const override { return model; }
    std::type_index DataModelType() const override { return typeid(T); }
    bool IsLoaded() const override { return model != nullptr; }

    void Load() override {
        if (model) return;
        std::shared_ptr<T> loaded = DataSourceUtilities::ConvertToDataModel<T>(LoadDataModel());
        if (!loaded) loaded = std::make_shared<T>();
        // The hook runs before the model knows its source and before the source counts as loaded.
        static_cast<Storage::DataModel&>(*loaded).OnAfterLoad();
        static_cast<Storage::DataModel&>(*loaded).dataSource = this->weak_from_this();
        model = std::move(loaded);
    }

    bool Save() override {
        if (!model) return false;
        static_cast<Storage::DataModel&>(*model).OnBeforeSave();
        return SaveDataModel(*model);
    }

    void Close(bool save = true) override {
        if (!model) return;
        if (save) Save();
        model.reset();
    }

protected:
    explicit DataSource(std::string identifier)
        : identifier(identifier.empty() ? DataSourceUtilities::GetIdentifierFromType<T>() : std::move(identifier)) {}

    // The stored object, or none.
    virtual Serialization::SerializableObject LoadDataModel() = 0;
    virtual bool SaveDataModel(const T& dataModel) = 0;

    // A model read outside Load: its hook runs, but it is not linked to this source.
    static std::shared_ptr<T> PeekModel(const Serialization::SerializableObject& data) {
        std::shared_ptr<T> peeked = DataSourceUtilities::ConvertToDataModel<T>(data);
        if (peeked) static_cast<Storage::DataModel&>(*peeked).OnAfterLoad();
        return peeked;
    }

private:
    std::string identifier;
    std::shared_ptr<T> model;
};

}  // namespace Modules::Quarrin::Storage
