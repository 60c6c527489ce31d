// The install-data store's file as the disk hands it back: reading from it never fails, a file that is no store
// is kept aside byte for byte instead of being overwritten, and what is set afterwards reads back.
#include "android/content/SharedPreferencesStore.h"
#include "android/java/JavaVM.h"
#include "engine/loop/Application.h"
#include "fuzz/support/FuzzChecks.h"
#include "fuzz/support/ScratchFolder.h"
#include "framework/storage/PersistentStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Android::SharedPreferencesStore;
    using Modules::Quarrin::Storage::PersistentStorage;
    static const bool ready = [] {
        Engine::Application::SetPersistentDataPath(Fuzz::ScratchFolder().string());
        Android::JavaVM::AttachCurrentThread();
        return true;
    }();
    (void)ready;
    SharedPreferencesStore::ResetForTests();
    const auto file = SharedPreferencesStore::FilePath(PersistentStorage::SharedPreferencesFileName);
    const auto aside = file.string() + ".corrupt";
    std::filesystem::remove(aside);
    const std::string_view stored = Fuzz::Text(data, size);
    Fuzz::WriteFile(file, stored);

    const std::string before = PersistentStorage::Get("install_id");
    if (std::filesystem::exists(aside)) {
        FUZZ_CHECK(Fuzz::ReadFile(aside) == stored);
        FUZZ_CHECK(before.empty());
    }
    FUZZ_CHECK(PersistentStorage::Set("install_id", "fuzz"));
    FUZZ_CHECK(PersistentStorage::Get("install_id") == "fuzz");
    SharedPreferencesStore::SimulateRestartForTests();
    FUZZ_CHECK(PersistentStorage::Get("install_id") == "fuzz");
    return 0;
}
