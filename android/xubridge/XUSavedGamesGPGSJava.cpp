// The saved-games class's methods over its shared state and its file.
#include "android/xubridge/XUSavedGamesGPGSJava.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "android/java/JavaClass.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XUJavaClassState.h"
#include "engine/loop/Application.h"

namespace Android::XUBridge {

namespace {

// Stores one saved-game text and answers saves and loads through the two registered callbacks. The
// text lives in a file when the engine has a data path and in memoryText otherwise, and the path
// is asked for on each access. Reads and writes of the store run under the shared lock, while
// replies are handed to the device after it is released. SetSaveResult and SetLoadReply let the
// driver override what the store would answer.
struct State {
    std::shared_ptr<JavaObject> saveCallback;
    std::shared_ptr<JavaObject> loadCallback;
    bool saveResult = true;
    std::optional<std::string> loadReply;
    std::optional<std::string> memoryText;  // the store while there is no data path
};

XUJavaClassState<State>& Shared() {
    static XUJavaClassState<State> state;
    return state;
}

// Called with the lock held.
std::optional<std::string> ReadStored(const State& s) {
    const auto file = XUSavedGamesGPGSJava::StorageFile();
    // Text saved to memory is not carried over to the file: once a data path exists, only the file
    // is read.
    if (file.empty()) return s.memoryText;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Called with the lock held. The rename is what replaces the old text, so a crash mid-save keeps it whole.
bool WriteStored(State& s, const std::string& text) {
    const auto file = XUSavedGamesGPGSJava::StorageFile();
    if (file.empty()) {
        s.memoryText = text;
        return true;
    }
    std::error_code code;
    // An error here needs no check of its own, because without the directory the open below fails
    // and the save answers false.
    std::filesystem::create_directories(file.parent_path(), code);
    // The temporary file is game_progress.json.tmp in the same directory, which keeps the rename
    // within one directory.
    const auto temporary = std::filesystem::path(file.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings buffered write errors into the stream state, so the check below
        // sees them before the old file is replaced.
        out.flush();
        if (!out) return false;
    }
    // On success rename clears code, so an earlier directory error does not make a finished save
    // look failed.
    std::filesystem::rename(temporary, file, code);
    return !code;
}

void DeleteStored(State& s) {
    // Both places are cleared whatever the data path is now, so text left in memory cannot
    // reappear if the path becomes empty later.
    s.memoryText.reset();
    const auto file = XUSavedGamesGPGSJava::StorageFile();
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
}

}  // namespace

void XUSavedGamesGPGSJava::Define() {
    // This also drops text held in memory, so without a data path a saved game does not outlive
    // Define.
    Shared().Reset();
    const std::string callback = ClassDescriptor(IXUBridgeCallbackName);
    auto saved = JavaClassLoader::DefineClass(ClassName);
    saved->AddStaticMethod("XUSavedGamesGPGSInit", "()V", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XUSavedGamesGPGSInit");
        return JavaValue();
    });
    saved->AddStaticMethod("XUSavedGamesGPGSSetCallbacks", "(" + callback + callback + ")V", [](const JavaArgs& args) {
        XUGPGSJavaDevice::Record("XUSavedGamesGPGSSetCallbacks");
        Shared().Use([&](State& s) {
            s.saveCallback = args[0].AsObject();
            s.loadCallback = args[1].AsObject();
        });
        return JavaValue();
    });
    saved->AddStaticMethod("XUSavedGamesGPGSSaveGameProgress", "(Ljava/lang/String;)V", [](const JavaArgs& args) {
        XUGPGSJavaDevice::Record("XUSavedGamesGPGSSaveGameProgress");
        std::string text = args[0].AsString().value_or("");
        auto [callback, success] = Shared().Use([&](State& s) {
            // With saveResult false the write is skipped and the previous text stays. The callback
            // is copied under the same lock, so a later SetCallbacks does not redirect this reply.
            bool stored = s.saveResult && WriteStored(s, text);
            return std::make_pair(s.saveCallback, stored);
        });
        XUGPGSJavaDevice::Reply(callback, {success});
        return JavaValue();
    });
    saved->AddStaticMethod("XUSavedGamesGPGSLoadGameProgress", "()V", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XUSavedGamesGPGSLoadGameProgress");
        auto [callback, text] = Shared().Use([](State& s) {
            // The text is chosen at the call, not at delivery: with replies held, save A, load,
            // save B still answers A to that load.
            std::string reply = s.loadReply ? *s.loadReply : ReadStored(s).value_or("");
            return std::make_pair(s.loadCallback, std::move(reply));
        });
        XUGPGSJavaDevice::Reply(callback, {std::move(text)});
        return JavaValue();
    });
    saved->AddStaticMethod("XUSavedGamesGPGSDeleteGameProgress", "()V", [](const JavaArgs&) {
        XUGPGSJavaDevice::Record("XUSavedGamesGPGSDeleteGameProgress");
        Shared().Use([](State& s) { DeleteStored(s); });
        return JavaValue();
    });
}

// Called by the helpers while the class's lock is held, so it must not use Shared(), whose mutex
// is not recursive.
std::filesystem::path XUSavedGamesGPGSJava::StorageFile() {
    const std::string& root = Engine::Application::persistentDataPath();
    if (root.empty()) return {};
    return std::filesystem::path(root) / "XUSavedGamesGPGS" / "game_progress.json";
}

std::optional<std::string> XUSavedGamesGPGSJava::StoredText() {
    return Shared().Use([](State& s) { return ReadStored(s); });
}

void XUSavedGamesGPGSJava::SetSaveResult(bool success) { Shared().Set(&State::saveResult, success); }

void XUSavedGamesGPGSJava::SetLoadReply(std::optional<std::string> text) {
    Shared().Set(&State::loadReply, std::move(text));
}

std::shared_ptr<JavaObject> XUSavedGamesGPGSJava::SaveCallback() { return Shared().Get(&State::saveCallback); }

std::shared_ptr<JavaObject> XUSavedGamesGPGSJava::LoadCallback() { return Shared().Get(&State::loadCallback); }

// Sends a reply that no load call asked for, so the journal gets no entry and neither the store
// nor loadReply is consulted.
bool XUSavedGamesGPGSJava::PostLoadReply(std::string text) {
    auto callback = LoadCallback();
    if (!callback) return false;
    XUGPGSJavaDevice::Reply(callback, {std::move(text)});
    return true;
}

}  // namespace Android::XUBridge
