// A data source kept as one string under one key of a key-value storage.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/storage/DataSource.h"
#include "framework/storage/DataSourceSerialization.h"
#include "framework/storage/FileSystemDataSource.h"
#include "framework/storage/IKeyValueStorage.h"
#include "framework/storage/ISerializer.h"
#include "framework/storage/IStreamSerializer.h"
#include "framework/storage/IStringSerializer.h"

namespace Modules::Quarrin::Storage {

// The value is the serializer's text when it is a string serializer, else Base64 of its bytes.
template <class T>
class KeyValueDataSource : public DataSource<T> {
public:
    // The parameters are moved into the members before the body runs. The checks must therefore go
    // through this->, since the bare names mean the moved-from parameters.
    KeyValueDataSource(std::string identifier, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<Serialization::ISerializer> serializer)
        : DataSource<T>(std::move(identifier)),
          key(std::move(key)),
          storage(std::move(storage)),
          serializer(std::move(serializer)) {
        if (Detail::IsBlank(this->key)) throw Core::ArgumentNullException("key");
        if (!this->storage) throw Core::ArgumentNullException("storage");
        if (!this->serializer) throw Core::ArgumentNullException("serializer");
    }
    // Delegates with an empty identifier, so the same checks on key, storage and serializer apply.
    KeyValueDataSource(std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<Serialization::ISerializer> serializer)
        : KeyValueDataSource(std::string(), std::move(key), std::move(storage), std::move(serializer)) {}

    const std::string& Key() const { return key; }
    const std::shared_ptr<IKeyValueStorage>& Storage() const { return storage; }
    const std::shared_ptr<Serialization::ISerializer>& Serializer() const { return serializer; }

    bool IsExists() override { return storage->ContainsKey(key); }
    // The storage's answer is dropped, so deleting an absent key passes silently.
    void Delete() override { storage->Remove(key); }
    // Reads the stored value without loading the source; the model is not linked to it.
    std::shared_ptr<T> Peek() { return DataSource<T>::PeekModel(LoadDataModel()); }

protected:
    // Exceptions thrown while reading are logged and turned into an empty SerializableObject. A
    // missing key gives the same empty result but logs nothing, so callers can tell the two apart
    // only by the log.
    Serialization::SerializableObject LoadDataModel() override {
        try {
            std::optional<std::string> text;
            // The second test covers a storage that answers true but hands back null; *text is
            // dereferenced below.
            if (!storage->TryGetValue(key, text) || !text) return {};
            Serialization::SerializableObject data;
            auto type = Serialization::SerializableType::Of<T>();
            // The string form is tried first, and the stream form only when that answers false. A
            // serializer offering both, such as JsonTextSerializer, thus reads plain text and not
            // Base64. This order must match the one in SaveDataModel, or stored values would be
            // read in the wrong form.
            if (DataSourceSerialization::TryDeserializeAsString(*serializer, *text, data, type) ||
                DataSourceSerialization::TryDeserializeAsStream(*serializer, *text, data, type)) {
                return data;
            }
            Engine::Debug::LogError("Unsupported serializer type: " +
                                    DataSourceSerialization::SerializerTypeName(*serializer));
            // Reached when neither form handled the value. Nothing is thrown, and the stored
            // string stays as it is.
            return {};
        } catch (const Core::ArgumentNullException&) {
            Detail::LogWithError("Failed to get data. Key is null", std::current_exception());
        } catch (const Core::KeyNotFoundException&) {
            Detail::LogWithError("Failed to get data by key '" + key + "'", std::current_exception());
        } catch (...) {
            // The catch-all must stay last, after the two specific handlers. It also takes errors
            // raised by the serializer itself, such as malformed text.
            Detail::LogWithError("Failed to deserialize object from data by key '" + key + "'. See below for details.",
                                 std::current_exception());
        }
        return {};
    }

    // Serializes completely before touching the storage, so a value that fails to convert leaves
    // the previously stored string in place. Failures are logged and answered with false rather
    // than thrown.
    bool SaveDataModel(const T& dataModel) override {
        try {
            auto data = Serialization::SerializableObject::From<T>(dataModel);
            std::optional<std::string> text;
            if (!DataSourceSerialization::TrySerializeAsString(*serializer, text, data) &&
                !DataSourceSerialization::TrySerializeAsStream(*serializer, text, data)) {
                Engine::Debug::LogError("Unsupported serializer type: '" +
                                        DataSourceSerialization::SerializerTypeName(*serializer));
                return false;
            }
            // Set must precede Save, which makes durable what was written before it. If Save
            // throws, the result is false although Set has already run.
            storage->Set(key, *text);
            storage->Save();
            return true;
        } catch (const Core::ArgumentNullException&) {
            Detail::LogWithError("Failed to set data. Key is null.", std::current_exception());
        } catch (...) {
            Detail::LogWithError("Failed to serialize object for key '" + key + "'. See below for details.",
                                 std::current_exception());
        }
        return false;
    }

private:
    // Not blank once construction succeeds; the storage entry under it holds the whole model as
    // one string.
    std::string key;
    // Shared and non-null. Other sources may use the same storage, and Save() is called on the
    // storage as a whole, not on this key.
    std::shared_ptr<IKeyValueStorage> storage;
    // Decides the stored form, text or Base64. Data saved with one serializer needs a compatible
    // one to be read again.
    std::shared_ptr<Serialization::ISerializer> serializer;
};

}  // namespace Modules::Quarrin::Storage
