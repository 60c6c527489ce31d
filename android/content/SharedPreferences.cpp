// Editing and committing shared preferences: changes reach memory first, then the whole store is written to a
// temporary file that is flushed to disk and renamed over the store's file.
#include "android/content/SharedPreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"
#include "engine/loop/Debug.h"

namespace Android {

namespace {

bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

bool WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// The rename is what makes the new content visible, so a reader (or the next start) sees the old file or the new
// one, never a mixture.
bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        error = code.message();
        return false;
    }
    const std::filesystem::path temporary = file.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (!written) error = std::strerror(errno);
    ::close(descriptor);
    if (!written) {
        std::filesystem::remove(temporary, code);
        return false;
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        error = code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    // The rename itself lives in the directory; without this a power loss could still bring the old file back.
    const int directory = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

}  // namespace

SharedPreferences::SharedPreferences(std::string name, std::filesystem::path file,
                                     std::map<std::string, std::string> values)
    : JavaObject(ClassName), name(std::move(name)), file(std::move(file)), values(std::move(values)) {}

std::shared_ptr<SharedPreferences::Editor> SharedPreferences::edit() {
    JavaVM::RequireAttachedThread();
    return std::make_shared<Editor>(shared_from_this());
}

std::optional<std::string> SharedPreferences::getString(const std::string& key,
                                                        std::optional<std::string> defValue) const {
    JavaVM::RequireAttachedThread();
    std::lock_guard lock(mutex);
    auto found = values.find(key);
    if (found == values.end()) return defValue;
    return found->second;
}

bool SharedPreferences::contains(const std::string& key) const {
    JavaVM::RequireAttachedThread();
    std::lock_guard lock(mutex);
    return values.count(key) != 0;
}

std::map<std::string, std::string> SharedPreferences::getAll() const {
    JavaVM::RequireAttachedThread();
    std::lock_guard lock(mutex);
    return values;
}

bool SharedPreferences::Apply(const std::map<std::string, std::optional<std::string>>& changes) {
    // One lock over memory and disk, so two commits reach the file in the order they changed memory.
    std::lock_guard lock(mutex);
    bool changed = false;
    for (const auto& [key, value] : changes) {
        auto found = values.find(key);
        if (!value) {
            if (found == values.end()) continue;
            values.erase(found);
        } else {
            if (found != values.end() && found->second == *value) continue;
            values.insert_or_assign(key, *value);
        }
        changed = true;
    }
    if (!changed) return true;
    if (file.empty()) {
        Engine::Debug::LogError("SharedPreferences \"" + name + "\": no data directory, the commit stays in memory.");
        return false;
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) document[key] = value;
    std::string error;
    if (WriteAtomically(file, document.dump() + "\n", error)) return true;
    Engine::Debug::LogError("SharedPreferences \"" + name + "\": writing " + file.string() + " failed: " + error);
    return false;
}

SharedPreferences::Editor::Editor(std::shared_ptr<SharedPreferences> owner)
    : JavaObject(ClassName), owner(std::move(owner)) {}

SharedPreferences::Editor& SharedPreferences::Editor::putString(const std::string& key,
                                                                std::optional<std::string> value) {
    JavaVM::RequireAttachedThread();
    // A Java string always has a text form; bytes that are no UTF-8 could never have come from one.
    if (!IsValidUtf8(key) || (value && !IsValidUtf8(*value))) {
        throw JavaException(IllegalArgumentException, "putString: the key or value is not valid UTF-8");
    }
    std::lock_guard lock(mutex);
    changes.insert_or_assign(key, std::move(value));
    return *this;
}

SharedPreferences::Editor& SharedPreferences::Editor::remove(const std::string& key) {
    JavaVM::RequireAttachedThread();
    std::lock_guard lock(mutex);
    changes.insert_or_assign(key, std::nullopt);
    return *this;
}

bool SharedPreferences::Editor::commit() {
    JavaVM::RequireAttachedThread();
    std::map<std::string, std::optional<std::string>> pending;
    {
        std::lock_guard lock(mutex);
        pending.swap(changes);
    }
    return owner->Apply(pending);
}

}  // namespace Android
