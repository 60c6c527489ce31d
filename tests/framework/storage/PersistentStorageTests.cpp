// The install-data store: its own shared-preferences file, apart from the engine settings store, kept across
// restarts, and safe answers when the platform cannot help.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "android/content/SharedPreferencesStore.h"
#include "android/java/JavaVM.h"
#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/storage/PersistentStorage.h"
#include "tests/support/TemporaryFolder.h"

using Android::SharedPreferencesStore;
using Modules::Quarrin::Storage::PersistentStorage;

namespace {

// Both stores are reached through static calls and outlive a test, so the fixture resets them
// before and after, and gives them a folder of their own. The preferences land in shared_prefs
// below that folder and the engine store in engine.
class PersistentStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(dataPath.string());
        // Must be read before attaching. TearDown then detaches only a thread that this fixture
        // attached itself and leaves an earlier attachment in place.
        attachedHere = !Android::JavaVM::IsCurrentThreadAttached();
        Android::JavaVM::AttachCurrentThread();
        SharedPreferencesStore::ResetForTests();
        // The store is closed first, so whatever an earlier test left open is let go before the
        // values are dropped and this test's folder is opened.
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Open((dataPath / "engine").string());
    }
    void TearDown() override {
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Close();
        SharedPreferencesStore::ResetForTests();
        if (attachedHere) Android::JavaVM::DetachCurrentThread();
        Engine::Application::SetPersistentDataPath("");
    }

    // Declared before dataPath, which refers into it; members are initialised in declaration
    // order.
    TestSupport::TemporaryFolder folder{"persistent"};
    const std::filesystem::path& dataPath = folder.path();
    bool attachedHere = false;
};

}  // namespace

TEST_F(PersistentStorageTest, SetGetRemoveGet) {
    // An absent key reads as an empty string, so Get cannot tell it apart from a stored empty
    // value.
    EXPECT_EQ(PersistentStorage::Get("k"), "");
    EXPECT_TRUE(PersistentStorage::Set("k", "abc"));
    EXPECT_EQ(PersistentStorage::Get("k"), "abc");
    EXPECT_TRUE(PersistentStorage::Remove("k"));
    EXPECT_EQ(PersistentStorage::Get("k"), "");
    // Removing what is not there changes nothing, which commits fine.
    EXPECT_TRUE(PersistentStorage::Remove("k"));
}

TEST_F(PersistentStorageTest, UsesThePreferencesNamedPersistentStorageInPrivateModeFetchedOnEveryCall) {
    // The name decides which file is opened. Changing it would make values saved under the old
    // name unreachable.
    EXPECT_STREQ(PersistentStorage::SharedPreferencesFileName, "persistent_storage");
    PersistentStorage::Set("kc_uid", "id-1");
    PersistentStorage::Get("kc_uid");
    PersistentStorage::Remove("kc_uid");
    const auto requests = SharedPreferencesStore::Requests();
    // One request for each of Set, Get and Remove: the preferences object is fetched anew and not
    // kept between calls.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.name, "persistent_storage");
        // Zero is Android's MODE_PRIVATE.
        EXPECT_EQ(request.mode, 0);
    }
}

TEST_F(PersistentStorageTest, ValuesSurviveARestartInTheirOwnFile) {
    ASSERT_TRUE(PersistentStorage::Set("kc_install_date", "2024-05-01"));
    EXPECT_TRUE(std::filesystem::exists(dataPath / "shared_prefs" / "persistent_storage.json"));
    // Both simulations drop what is held in memory, so the value below has to come from the file.
    SharedPreferencesStore::SimulateRestartForTests();
    Engine::PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PersistentStorage::Get("kc_install_date"), "2024-05-01");
}

TEST_F(PersistentStorageTest, IsSeparateFromTheEngineSettingsStoreBothWays) {
    PersistentStorage::Set("kc_uid", "from persistent");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("kc_uid"));
    Engine::PlayerPrefs::SetString("country_code", "FR");
    Engine::PlayerPrefs::Save();
    EXPECT_EQ(PersistentStorage::Get("country_code"), "");
    // The same key now exists in both stores with different values, and neither write shows
    // through in the other.
    Engine::PlayerPrefs::SetString("kc_uid", "from engine");
    EXPECT_EQ(PersistentStorage::Get("kc_uid"), "from persistent");
}

TEST_F(PersistentStorageTest, WithoutPreferencesSetAndRemoveAnswerFalseAndGetEmptyWithoutAPlatformCall) {
    PersistentStorage::Set("k", "v");
    // Clears the recorded requests and the loaded values but leaves the file on disk, which is why
    // "v" can be read again at the end.
    SharedPreferencesStore::ResetForTests();
    SharedPreferencesStore::SetActivityAvailable(false);
    EXPECT_FALSE(PersistentStorage::Set("k", "other"));
    EXPECT_EQ(PersistentStorage::Get("k"), "");
    EXPECT_FALSE(PersistentStorage::Remove("k"));
    // The missing activity is noticed before any preferences are requested, so the list stays
    // empty after three calls.
    EXPECT_TRUE(SharedPreferencesStore::Requests().empty());
    SharedPreferencesStore::SetActivityAvailable(true);
    // The refused Set and Remove left no trace: the value is neither "other" nor gone.
    EXPECT_EQ(PersistentStorage::Get("k"), "v");
}

TEST_F(PersistentStorageTest, ACommitThatCannotReachTheDiskAnswersFalse) {
    // A plain file now occupies the directory's name, so the directory cannot be created. The
    // temporary stream closes at the end of the statement, before the first commit.
    std::ofstream(dataPath / "shared_prefs") << "a file where the directory should be";
    EXPECT_FALSE(PersistentStorage::Set("k", "v"));
    // Removing an absent key normally answers true, so the false here comes from the failed
    // commit.
    EXPECT_FALSE(PersistentStorage::Remove("k"));
}

TEST_F(PersistentStorageTest, GetSwallowsPlatformFailuresWhileSetPassesThemOn) {
    PersistentStorage::Set("k", "v");
    // Starts as something Get would not return here, so the empty string checked below proves that
    // Get ran and answered.
    std::string got = "unset";
    bool setFailed = false;
    // Attachment to the Java VM belongs to a thread. This new thread has none, so platform calls
    // made from it fail.
    std::thread detached([&] {
        got = PersistentStorage::Get("k");
        // The exception must be caught inside the thread; one that leaves the thread function ends
        // the process.
        try {
            PersistentStorage::Set("k", "w");
        } catch (const Core::InvalidOperationException&) {
            setFailed = true;
        }
    });
    // The join comes before both variables are read, so the two threads do not race on them.
    detached.join();
    EXPECT_EQ(got, "");
    EXPECT_TRUE(setFailed);
    EXPECT_EQ(PersistentStorage::Get("k"), "v");
}
