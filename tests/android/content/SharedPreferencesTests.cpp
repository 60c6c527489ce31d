// The shared-preferences stand-in: one object per name, commits that reach their own file atomically, and what
// survives a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "android/content/SharedPreferences.h"
#include "android/content/SharedPreferencesStore.h"
#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"
#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "tests/support/TemporaryFolder.h"

using Android::SharedPreferences;
using Android::SharedPreferencesStore;

namespace {

// Exercises the preferences store through both its interface and the files it leaves on disk. Each
// test works in its own temporary data folder, with the thread attached to the Java VM. A typical
// test commits through an editor, simulates a restart so that the store forgets its objects, and
// gets the same name again to see what the file kept. ReadFile and WriteFile go around the store,
// to inspect its files or to plant damaged ones.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing parent directories first, because a test may plant a file before any commit has
// made the store's folder. Existing content is replaced.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SharedPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path comes first, since the store derives its file paths from it.
        Engine::Application::SetPersistentDataPath(dataPath.string());
        // Remembers whether the thread was attached before, so that TearDown detaches it only if
        // this SetUp attached it.
        attachedHere = !Android::JavaVM::IsCurrentThreadAttached();
        Android::JavaVM::AttachCurrentThread();
        SharedPreferencesStore::ResetForTests();
    }
    void TearDown() override {
        SharedPreferencesStore::ResetForTests();
        if (attachedHere) Android::JavaVM::DetachCurrentThread();
        Engine::Application::SetPersistentDataPath("");
    }

    TestSupport::TemporaryFolder folder{"prefs"};
    // Refers to the path inside folder, so folder must stay declared above it: members are
    // initialized in the order of their declaration.
    const std::filesystem::path& dataPath = folder.path();
    bool attachedHere = false;
};

}  // namespace

TEST_F(SharedPreferencesTest, CommitWritesTheStoreFileAndARestartReadsItBack) {
    auto preferences = SharedPreferencesStore::Get("settings", SharedPreferencesStore::MODE_PRIVATE);
    ASSERT_NE(preferences, nullptr);
    EXPECT_TRUE(preferences->edit()->putString("kc_uid", "abc-123").putString("name", "Latte").commit());

    const auto file = dataPath / "shared_prefs" / "settings.json";
    EXPECT_EQ(SharedPreferencesStore::FilePath("settings"), file);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)), nlohmann::json({{"kc_uid", "abc-123"}, {"name", "Latte"}}));
    // No temporary file may stay behind once a commit has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    SharedPreferencesStore::SimulateRestartForTests();
    auto reloaded = SharedPreferencesStore::Get("settings", SharedPreferencesStore::MODE_PRIVATE);
    // The old object is still held, so its address cannot be reused; a different pointer really
    // means a new object, whose values come from the file.
    EXPECT_NE(reloaded, preferences);
    EXPECT_EQ(reloaded->getString("kc_uid", ""), "abc-123");
    EXPECT_EQ(reloaded->getString("absent", "fallback"), "fallback");
    // An absent default is possible too, and lets a caller tell a missing key from an empty
    // string.
    EXPECT_EQ(reloaded->getString("absent", std::nullopt), std::nullopt);
}

TEST_F(SharedPreferencesTest, OneNameIsOneObjectAndNamesAreSeparateFiles) {
    auto first = SharedPreferencesStore::Get("a", 0);
    auto again = SharedPreferencesStore::Get("a", 0);
    auto other = SharedPreferencesStore::Get("b", 0);
    EXPECT_EQ(first, again);
    first->edit()->putString("k", "in a").commit();
    EXPECT_EQ(again->getString("k", ""), "in a");
    EXPECT_FALSE(other->contains("k"));
}

TEST_F(SharedPreferencesTest, ChangesAreInvisibleUntilCommitAndTheLastCallForAKeyWins) {
    auto preferences = SharedPreferencesStore::Get("p", 0);
    preferences->edit()->putString("kept", "1").putString("gone", "2").putString("nulled", "3").commit();

    auto editor = preferences->edit();
    editor->remove("gone").putString("kept", "changed").putString("nulled", std::nullopt);
    // For one key the later call counts, so revived ends up stored although it was removed first.
    editor->remove("revived").putString("revived", "back");
    EXPECT_EQ(preferences->getString("kept", ""), "1");
    EXPECT_TRUE(editor->commit());

    // The full map is compared: gone was removed, and putting no value for nulled removed that key
    // as well.
    EXPECT_EQ(preferences->getAll(), (std::map<std::string, std::string>{{"kept", "changed"}, {"revived", "back"}}));
    // An editor is empty after its commit: committing it again changes nothing.
    preferences->edit()->putString("kept", "other").commit();
    EXPECT_TRUE(editor->commit());
    // Had the old editor kept its changes, its second commit would have put back the value
    // changed.
    EXPECT_EQ(preferences->getString("kept", ""), "other");
}

TEST_F(SharedPreferencesTest, AnUnreadableFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
    const auto file = SharedPreferencesStore::FilePath("p");
    // Three ways to be unreadable: broken JSON, valid JSON that is not an object, and an object
    // whose value is not a string.
    const std::string table[] = {"{not json", "[\"a\"]", "{\"k\": 5}"};
    for (const std::string& content : table) {
        SCOPED_TRACE(content);
        // Without the restart, Get would hand back the object from the previous round and never
        // look at the newly planted file.
        SharedPreferencesStore::SimulateRestartForTests();
        WriteFile(file, content);
        Engine::LogCapture log;
        auto preferences = SharedPreferencesStore::Get("p", 0);
        EXPECT_TRUE(preferences->getAll().empty());
        EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "is not a readable store"));
        // The damaged bytes are kept unchanged under the new name. Each round replaces the copy of
        // the round before.
        EXPECT_EQ(ReadFile(file.string() + ".corrupt"), content);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(SharedPreferencesTest, ALeftoverTemporaryFileOfAnInterruptedCommitChangesNothing) {
    auto preferences = SharedPreferencesStore::Get("p", 0);
    preferences->edit()->putString("k", "saved").commit();
    const auto file = SharedPreferencesStore::FilePath("p");
    // Stands for a commit cut off while writing. Its text breaks off in mid-value, so a store that
    // read it could not return saved.
    WriteFile(file.string() + ".tmp", "{\"k\": \"half writt");

    SharedPreferencesStore::SimulateRestartForTests();
    EXPECT_EQ(SharedPreferencesStore::Get("p", 0)->getString("k", ""), "saved");
}

TEST_F(SharedPreferencesTest, AFailedWriteAnswersFalseKeepsTheValueInMemoryAndTheNextCommitWritesIt) {
    // A plain file under the directory's name makes the write fail without relying on file
    // permissions.
    const std::filesystem::path blocker = dataPath / "shared_prefs";
    WriteFile(blocker, "a plain file where the directory should be");
    auto preferences = SharedPreferencesStore::Get("p", 0);
    Engine::LogCapture log;
    EXPECT_FALSE(preferences->edit()->putString("k", "v").commit());
    // False speaks only about the disk: the new value is already visible in memory.
    EXPECT_EQ(preferences->getString("k", ""), "v");
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "SharedPreferences \"p\": writing"));

    std::filesystem::remove(blocker);
    // Changes only other, yet k is also found after the restart: a commit writes the whole map,
    // including what an earlier failed write left in memory.
    EXPECT_TRUE(preferences->edit()->putString("other", "w").commit());
    SharedPreferencesStore::SimulateRestartForTests();
    EXPECT_EQ(SharedPreferencesStore::Get("p", 0)->getString("k", ""), "v");
}

TEST_F(SharedPreferencesTest, WithoutAPersistentDataPathCommitsStayInMemoryAndAnswerFalse) {
    Engine::Application::SetPersistentDataPath("");
    // An empty path is the sign that there is no place to store the file.
    EXPECT_TRUE(SharedPreferencesStore::FilePath("p").empty());
    auto preferences = SharedPreferencesStore::Get("p", 0);
    Engine::LogCapture log;
    EXPECT_FALSE(preferences->edit()->putString("k", "v").commit());
    EXPECT_EQ(preferences->getString("k", ""), "v");
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "SharedPreferences \"p\": no data directory, the commit stays in memory."));
    // Nothing changed: nothing to write, so the commit succeeds.
    EXPECT_TRUE(preferences->edit()->putString("k", "v").commit());
}

TEST_F(SharedPreferencesTest, ModesAndNamesThePlatformRejects) {
    struct Case {
        std::string name;
        int32_t mode;
        std::string javaClass;
        std::string detail;
    };
    const Case cases[] = {
        {"p", SharedPreferencesStore::MODE_WORLD_READABLE, "java.lang.SecurityException",
         "MODE_WORLD_READABLE no longer supported"},
        {"p", SharedPreferencesStore::MODE_WORLD_WRITEABLE, "java.lang.SecurityException",
         "MODE_WORLD_WRITEABLE no longer supported"},
        {"dir/p", 0, "java.lang.IllegalArgumentException", "File dir/p contains a path separator"},
    };
    // A rejected mode is tried with an accepted name, and the rejected name with an accepted mode,
    // so each row can fail for one reason only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        try {
            SharedPreferencesStore::Get(c.name, c.mode);
            // ADD_FAILURE does not leave the test, so the remaining rows are still checked.
            ADD_FAILURE() << "no exception";
        } catch (const Android::JavaException& error) {
            EXPECT_EQ(error.JavaClassName(), c.javaClass);
            EXPECT_EQ(error.Detail(), c.detail);
        }
    }
    EXPECT_NE(SharedPreferencesStore::Get("p", SharedPreferencesStore::MODE_MULTI_PROCESS), nullptr);
}

TEST_F(SharedPreferencesTest, RequestsAreRecordedAndNoActivityMeansNoPreferences) {
    SharedPreferencesStore::Get("one", 0);
    SharedPreferencesStore::SetActivityAvailable(false);
    // With no activity the answer is null, not an exception, and the request is not recorded:
    // below, three directly follows one.
    EXPECT_EQ(SharedPreferencesStore::Get("two", 0), nullptr);
    SharedPreferencesStore::SetActivityAvailable(true);
    SharedPreferencesStore::Get("three", 4);

    const auto requests = SharedPreferencesStore::Requests();
    // An assertion, because the lines after it index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].name, "one");
    EXPECT_EQ(requests[1].name, "three");
    EXPECT_EQ(requests[1].mode, 4);
}

TEST_F(SharedPreferencesTest, CallsFromAThreadNotAttachedToTheVmFail) {
    // Fetched on the attached test thread, so the worker can show that an object already in hand
    // checks the calling thread again on each read.
    auto preferences = SharedPreferencesStore::Get("p", 0);
    std::string getError;
    std::string readError;
    // Both exceptions are caught inside the worker, since one that escaped a thread function would
    // end the whole process.
    std::thread worker([&] {
        try {
            SharedPreferencesStore::Get("p", 0);
        } catch (const Core::InvalidOperationException& error) {
            getError = error.Message();
        }
        try {
            preferences->getString("k", "");
        } catch (const Core::InvalidOperationException& error) {
            readError = error.Message();
        }
    });
    // The join comes before the strings are read, so the worker has finished writing to them.
    worker.join();
    EXPECT_EQ(getError, "JNI called from a thread that is not attached to the Java VM.");
    EXPECT_EQ(readError, getError);
}

TEST_F(SharedPreferencesTest, StringsThatAreNoUtf8AreRejectedByPutString) {
    auto editor = SharedPreferencesStore::Get("p", 0)->edit();
    // The byte ff can never occur in UTF-8, and in the next line c3 opens a two-byte character
    // that has no second byte. Value and key are both checked, already at putString and not at
    // commit.
    EXPECT_THROW(editor->putString("k", std::string("\xff\xfe", 2)), Android::JavaException);
    EXPECT_THROW(editor->putString(std::string("\xc3", 1), "v"), Android::JavaException);
    // The same editor still works after the two refusals, and a complete two-byte character
    // survives the trip through the file.
    EXPECT_TRUE(editor->putString("k", "caf\xc3\xa9").commit());
    SharedPreferencesStore::SimulateRestartForTests();
    EXPECT_EQ(SharedPreferencesStore::Get("p", 0)->getString("k", ""), "caf\xc3\xa9");
}
