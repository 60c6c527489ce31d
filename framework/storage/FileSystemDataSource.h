// A data source kept in one file, saved crash-safely through temporary and backup sibling files.
#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/storage/DataSource.h"
#include "framework/storage/DataSourceBackupMode.h"
#include "framework/storage/DataSourceSerialization.h"
#include "framework/storage/IFileSystemStorage.h"
#include "framework/storage/ISerializer.h"
#include "framework/storage/IStreamSerializer.h"
#include "framework/storage/IStringSerializer.h"
#include "framework/storage/StorageScope.h"

namespace Modules::Quarrin::Storage {

namespace Detail {

// An empty text counts as blank too, since the search finds nothing in it.
inline bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

inline void LogWithError(const std::string& message, const std::exception_ptr& error) {
    Engine::Debug::LogError(message);
    Engine::Debug::LogException(error);
}

// A value outside the enum, such as one cast from an integer, is given as its number so that the
// error message still identifies it.
inline std::string BackupModeName(DataSourceBackupMode mode) {
    switch (mode) {
        case DataSourceBackupMode::Disabled:
            return "Disabled";
        case DataSourceBackupMode::KeepPreviousCopy:
            return "KeepPreviousCopy";
    }
    return std::to_string(static_cast<int>(mode));
}

// Ends the methods that switch over the mode. Being noreturn, it lets those with a result finish
// without a return statement.
[[noreturn]] inline void ThrowUnsupportedMode(DataSourceBackupMode mode) {
    throw Core::NotSupportedException("Backup mode '" + BackupModeName(mode) + "' is not supported.");
}

}  // namespace Detail

// Saving with KeepPreviousCopy writes Name_tmp.ext and flushes it to the disk, then moves Name.ext to Name_bak.ext
// and Name_tmp.ext to Name.ext. Loading reads Name.ext and falls back on Name_bak.ext, so a process killed (or a
// power loss) at any step leaves the last complete version loadable; the temporary file is never read. Disabled
// keeps no backup but still writes Name_tmp.ext first and replaces Name.ext with it in one step, so a failed save
// never truncates the saved file. A save answers true only once the new file is on the disk under its name.
template <class T>
class FileSystemDataSource : public DataSource<T> {
public:
    FileSystemDataSource(std::string identifier, std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<Serialization::ISerializer> serializer,
                         StorageScope scope = StorageScope::Roaming,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : DataSource<T>(std::move(identifier)),
          path(std::move(path)),
          scope(scope),
          backupMode(backupMode),
          serializer(std::move(serializer)),
          storage(std::move(storage)) {
        // The parameters share the members' names and have been moved from, so the checks must go
        // through this->.
        if (Detail::IsBlank(this->path)) throw Core::ArgumentNullException("path");
        if (!this->storage) throw Core::ArgumentNullException("storage");
        if (!this->serializer) throw Core::ArgumentNullException("serializer");
        // A rooted path needs no storage root, so the scope passed in is overridden, and Scope()
        // then answers Undefined.
        if (IsRooted(this->path)) this->scope = StorageScope::Undefined;
        // An Undefined scope uses the path as given, even a relative one. For other scopes
        // absolutePath stays empty until GetAbsolutePath first needs it.
        if (this->scope == StorageScope::Undefined) absolutePath = this->path;
    }
    FileSystemDataSource(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<Serialization::ISerializer> serializer,
                         StorageScope scope = StorageScope::Roaming,
                         DataSourceBackupMode backupMode = DataSourceBackupMode::KeepPreviousCopy)
        : FileSystemDataSource(std::string(), std::move(path), std::move(storage), std::move(serializer), scope,
                               backupMode) {}

    const std::string& Path() const { return path; }
    StorageScope Scope() const { return scope; }
    DataSourceBackupMode BackupMode() const { return backupMode; }
    const std::shared_ptr<Serialization::ISerializer>& Serializer() const { return serializer; }
    const std::shared_ptr<IFileSystemStorage>& Storage() const { return storage; }

    // A backup alone counts as existing, because loading falls back on it; that is the state left
    // when a save stops between its two moves.
    bool IsExists() override {
        switch (backupMode) {
            case DataSourceBackupMode::KeepPreviousCopy:
                return Exists(DataSourceFileKind::Actual) || Exists(DataSourceFileKind::Backup);
            case DataSourceBackupMode::Disabled:
                return Exists(DataSourceFileKind::Actual);
        }
        Detail::ThrowUnsupportedMode(backupMode);
    }

    // With Disabled, asking for Backup or Temp asks about the actual file, since GetAbsolutePath
    // gives one path for every kind.
    bool Exists(DataSourceFileKind kind) { return storage->FileExists(GetAbsolutePath(kind)); }

    // Reads one file without loading the source; the model is not linked to it.
    std::shared_ptr<T> Peek(DataSourceFileKind kind) {
        return DataSource<T>::PeekModel(ReadFile(GetAbsolutePath(kind)));
    }

    void Delete() override {
        switch (backupMode) {
            case DataSourceBackupMode::KeepPreviousCopy:
                Delete(DataSourceFileKind::Temp);
                Delete(DataSourceFileKind::Actual);
                Delete(DataSourceFileKind::Backup);
                return;
            case DataSourceBackupMode::Disabled:
                Delete(DataSourceFileKind::Actual);
                return;
        }
        Detail::ThrowUnsupportedMode(backupMode);
    }
    // With Disabled any kind removes the saved file itself, so don't use Temp here to clear
    // leftovers in that mode.
    void Delete(DataSourceFileKind kind) { storage->DeleteFile(GetAbsolutePath(kind)); }

    // The resolved path of a file of that kind.
    std::string GetAbsolutePath(DataSourceFileKind kind) {
        // Resolved once and kept, so the storage is asked for its root no more after that. An
        // empty result marks "not resolved yet".
        if (absolutePath.empty()) {
            absolutePath = IsRooted(path) ? path : (std::filesystem::path(storage->GetRootPath(scope)) / path).string();
        }
        // Comes before the switch, so in this mode the kind is not looked at, not even to reject
        // an unknown one.
        if (backupMode == DataSourceBackupMode::Disabled) return absolutePath;
        if (backupMode != DataSourceBackupMode::KeepPreviousCopy) Detail::ThrowUnsupportedMode(backupMode);
        switch (kind) {
            case DataSourceFileKind::Actual:
                return absolutePath;
            case DataSourceFileKind::Backup:
                return SiblingPath("bak");
            case DataSourceFileKind::Temp:
                return SiblingPath("tmp");
            default:
                throw Core::NotSupportedException("File kind '" + std::to_string(static_cast<int>(kind)) +
                                                  "' is not supported.");
        }
    }

protected:
    // ReadFile answers an empty object for a missing file and for one that failed to read, so both
    // lead to the backup. A damaged Name.ext is thus logged and the previous version loaded in its
    // place.
    Serialization::SerializableObject LoadDataModel() override {
        switch (backupMode) {
            case DataSourceBackupMode::KeepPreviousCopy: {
                auto data = ReadFile(GetAbsolutePath(DataSourceFileKind::Actual));
                if (!data.HasValue()) data = ReadFile(GetAbsolutePath(DataSourceFileKind::Backup));
                return data;
            }
            case DataSourceBackupMode::Disabled:
                return ReadFile(GetAbsolutePath(DataSourceFileKind::Actual));
        }
        Detail::ThrowUnsupportedMode(backupMode);
    }

    // Answers false only when the temporary file could not be written, and the saved files are
    // then untouched. Exceptions from the storage's move, delete or replace calls are not caught
    // here and go to the caller.
    bool SaveDataModel(const T& dataModel) override {
        switch (backupMode) {
            case DataSourceBackupMode::KeepPreviousCopy: {
                const std::string actual = GetAbsolutePath(DataSourceFileKind::Actual);
                const std::string temp = GetAbsolutePath(DataSourceFileKind::Temp);
                const std::string backup = GetAbsolutePath(DataSourceFileKind::Backup);
                // Must come first: until the new version is complete in the temporary file,
                // neither the actual file nor the backup may be touched.
                if (!WriteFile(temp, dataModel)) return false;
                // When the actual file is missing, as after a save cut off between the two moves,
                // the backup may be the last complete version, so it is left alone.
                if (storage->FileExists(actual)) {
                    // The old backup can go because the actual file is still in place. With
                    // version 2 saved and 1 as backup, saving 3 leaves 2 as actual, then 2 as
                    // backup, then 3 as actual and 2 as backup; a complete version is loadable at
                    // each point.
                    storage->DeleteFile(backup);
                    storage->MoveFile(actual, backup);
                }
                storage->MoveFile(temp, actual);
                return true;
            }
            case DataSourceBackupMode::Disabled: {
                const std::string actual = GetAbsolutePath(DataSourceFileKind::Actual);
                // Built directly, because GetAbsolutePath(Temp) answers the actual path in this
                // mode and the write would then truncate the saved file.
                const std::string temp = SiblingPath("tmp");
                if (!WriteFile(temp, dataModel)) return false;
                storage->ReplaceFile(temp, actual);
                return true;
            }
        }
        Detail::ThrowUnsupportedMode(backupMode);
    }

private:
    // "{directory}/{stem}_{suffix}{extension}" beside the actual file.
    std::string SiblingPath(const char* suffix) {
        // "/saves/Profile.dat" with "bak" gives "/saves/Profile_bak.dat", "Profile.v2.dat" gives
        // "Profile.v2_bak.dat", and a name without an extension just gets the suffix. Asking for
        // Actual returns before any sibling is built, so the two methods do not call each other
        // endlessly.
        std::filesystem::path actual(GetAbsolutePath(DataSourceFileKind::Actual));
        return (actual.parent_path() / actual.stem()).string() + "_" + suffix + actual.extension().string();
    }

    // On Windows a path such as "\saves" has a root directory without being absolute, so both are
    // tested.
    static bool IsRooted(const std::string& candidate) {
        std::filesystem::path asPath(candidate);
        return asPath.has_root_directory() || asPath.is_absolute();
    }

    // An empty result covers a missing file, an unsupported serializer and a failed read alike;
    // the first is silent and the others are logged. Errors after the existence check don't leave
    // this method, which is what lets LoadDataModel try the backup.
    Serialization::SerializableObject ReadFile(const std::string& filePath) {
        if (!storage->FileExists(filePath)) return {};
        try {
            auto file = storage->OpenFile(filePath);
            Serialization::SerializableObject data;
            auto type = Serialization::SerializableType::Of<T>();
            // The stream form is tried first, and the string form only when that one answers
            // false.
            if (DataSourceSerialization::TryDeserializeAsStream(*serializer, file, data, type) ||
                DataSourceSerialization::TryDeserializeAsString(*serializer, file, data, type)) {
                return data;
            }
            Engine::Debug::LogError("Unsupported serializer type: " +
                                    DataSourceSerialization::SerializerTypeName(*serializer));
            return {};
        } catch (...) {
            auto error = std::current_exception();
            // The error's kind only selects the wording, so the log tells a storage problem from
            // damaged content; the result is the same.
            Detail::LogWithError(
                DataSourceSerialization::IsFileSystemError(error)
                    ? "Failed to load file '" + filePath + "'. See below for details."
                    : "Failed to deserialize object from file '" + filePath + "'. See below for details.",
                error);
            return {};
        }
    }

    // Answers true only after the flush succeeded, which the callers rely on before they move the
    // file over the saved one. Failures inside are logged and answered with false, not thrown.
    bool WriteFile(const std::string& filePath, const T& dataModel) {
        // Declared outside the try so that the handler can check the stream and release it. It
        // stays null when the failure came before the file was created.
        std::shared_ptr<std::ostream> file;
        try {
            // Only a hierarchical storage has folders to create; for others the path is used as it
            // is.
            if (auto* hierarchical = dynamic_cast<IHierarchicalFileSystemStorage*>(storage.get())) {
                std::string directory = std::filesystem::path(filePath).parent_path().string();
                if (!directory.empty() && !hierarchical->DirectoryExists(directory)) {
                    hierarchical->CreateDirectory(directory);
                }
            }
            // Checked before CreateFile, so an unsupported serializer leaves no empty file behind.
            if (!dynamic_cast<Serialization::IStreamSerializer*>(serializer.get()) &&
                !dynamic_cast<Serialization::IStringSerializer*>(serializer.get())) {
                Engine::Debug::LogError("Unsupported serializer type: " +
                                        DataSourceSerialization::SerializerTypeName(*serializer));
                return false;
            }
            // Converted before the file is created, so a model that fails to convert leaves
            // nothing on disk.
            auto data = Serialization::SerializableObject::From<T>(dataModel);
            file = storage->CreateFile(filePath);
            if (!DataSourceSerialization::TrySerializeAsStream(*serializer, file, data)) {
                DataSourceSerialization::TrySerializeAsString(*serializer, file, data);
            }
            // Stream writes report errors through state and not by exceptions, so without this
            // check a full disk could pass for a successful save.
            if (!ReachedDisk(*file)) throw IOException("Unable to write file '" + filePath + "' to the disk.");
            return true;
        } catch (...) {
            auto error = std::current_exception();
            // A serializer's complaint about its stream is a file-system failure when the file lost bytes.
            const bool lostBytes = file && !ReachedDisk(*file);
            if (file) {
                // Lets go of the stream before the deletion, so that its file is not held open
                // from here. lostBytes had to be worked out earlier, while the stream still
                // existed.
                file.reset();
                // Never read, but it would hold on to disk space that may be what ran out.
                DeleteLeftover(filePath);
            }
            Detail::LogWithError(lostBytes || DataSourceSerialization::IsFileSystemError(error)
                                     ? "Failed to save file '" + filePath + "'. See below for details."
                                     : "Failed to serialize object to file '" + filePath + "'. See below for details.",
                                 error);
            return false;
        }
    }

    // Flushes once more, even after a serializer closed the stream: the buffer still knows whether every byte
    // written reached the disk.
    static bool ReachedDisk(std::ostream& file) { return !file.rdbuf() || file.rdbuf()->pubsync() == 0; }

    // Called from within a catch handler, so an exception escaping here would replace the error
    // that is still to be logged.
    void DeleteLeftover(const std::string& filePath) noexcept {
        try {
            storage->DeleteFile(filePath);
        } catch (...) {
            // The save has already failed and said so; a file left behind is overwritten by the next one.
        }
    }

    std::string path;
    // Undefined whenever the path is rooted, whatever the constructor was given.
    StorageScope scope;
    DataSourceBackupMode backupMode;
    std::shared_ptr<Serialization::ISerializer> serializer;
    std::shared_ptr<IFileSystemStorage> storage;
    // The actual file's full path, or empty until it is resolved; the backup and temporary names
    // are derived from it on each request.
    std::string absolutePath;
};

}  // namespace Modules::Quarrin::Storage
