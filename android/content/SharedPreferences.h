// android.content.SharedPreferences: one named string store of the application, held in memory and written to its
// own file on every commit (a temporary file renamed over the old one, so a crash never leaves half a file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "android/java/JavaValue.h"

namespace Android {

// Thread-safe like the platform's: any attached thread may read, edit and commit. Every method needs an attached
// thread (JavaVM::RequireAttachedThread) and is named as the Java method it stands for.
class SharedPreferences : public JavaObject, public std::enable_shared_from_this<SharedPreferences> {
public:
    static constexpr const char* ClassName = "android.app.SharedPreferencesImpl";

    // Changes collected by one editor, applied all at once by commit(). Within one editor the last call for a key
    // wins.
    class Editor : public JavaObject {
    public:
        static constexpr const char* ClassName = "android.app.SharedPreferencesImpl$EditorImpl";

        explicit Editor(std::shared_ptr<SharedPreferences> owner);

        // A null value (nullopt) removes the key, as on the platform.
        Editor& putString(const std::string& key, std::optional<std::string> value);
        Editor& remove(const std::string& key);
        // Applies the changes to memory, then writes the whole store to its file; true when the file was written
        // (or nothing changed). On a failed write the values stay changed in memory and the next commit writes them.
        // The editor is empty afterwards and may be used again.
        bool commit();

    private:
        std::shared_ptr<SharedPreferences> owner;
        std::mutex mutex;
        std::map<std::string, std::optional<std::string>> changes;  // nullopt: remove
    };

    // Made by SharedPreferencesStore only. file is where commits write; empty for a store without a data directory,
    // whose commits then fail.
    SharedPreferences(std::string name, std::filesystem::path file, std::map<std::string, std::string> values);

    const std::string& Name() const noexcept { return name; }
    const std::filesystem::path& File() const noexcept { return file; }

    std::shared_ptr<Editor> edit();
    // The stored string, or defValue when the key is absent.
    std::optional<std::string> getString(const std::string& key, std::optional<std::string> defValue) const;
    bool contains(const std::string& key) const;
    std::map<std::string, std::string> getAll() const;

private:
    bool Apply(const std::map<std::string, std::optional<std::string>>& changes);

    std::string name;
    std::filesystem::path file;
    mutable std::mutex mutex;
    std::map<std::string, std::string> values;
};

}  // namespace Android
