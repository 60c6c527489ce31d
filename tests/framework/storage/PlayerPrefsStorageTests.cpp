// PlayerPrefsStorage: the engine settings store seen as a key-value storage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/storage/PlayerPrefsStorage.h"
#include "tests/support/TemporaryFolder.h"

using Modules::Quarrin::Storage::PlayerPrefsStorage;

namespace {

class PlayerPrefsStorageTest : public ::testing::Test {
protected:
    // The settings store is static and shared with other tests, so it is emptied before this
    // test's own directory is opened.
    void SetUp() override {
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Open(directory.string());
    }
    void TearDown() override {
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Close();
    }
    TestSupport::TemporaryFolder folder{"kv"};
    // Refers into folder and therefore has to be declared after it.
    const std::filesystem::path& directory = folder.path();
};

}  // namespace

TEST_F(PlayerPrefsStorageTest, AnAbsentKeyReadsEmptyWhileTryGetValueAnswersFalseAndNull) {
    PlayerPrefsStorage storage;
    // A value left from before shows that TryGetValue clears its output on a miss instead of
    // leaving it alone. Get has no such signal and answers with an empty string.
    std::optional<std::string> value = "stale";
    EXPECT_EQ(storage.Get("missing"), "");
    EXPECT_FALSE(storage.TryGetValue("missing", value));
    EXPECT_EQ(value, std::nullopt);
    EXPECT_FALSE(storage.ContainsKey("missing"));
}

TEST_F(PlayerPrefsStorageTest, RemoveAnswersWhetherSomethingWasDeleted) {
    PlayerPrefsStorage storage;
    // An unrelated entry shows that a Remove without a match deletes nothing else.
    Engine::PlayerPrefs::SetString("other", "kept");
    EXPECT_FALSE(storage.Remove("missing"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("other"), "kept");
    storage.Set("key", "value");
    EXPECT_TRUE(storage.Remove("key"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("key"));
    // The entry is an integer written directly to the engine store. ContainsKey and Remove go by
    // the key alone, so they find it although the wrapper itself stores text.
    Engine::PlayerPrefs::SetInt("number", 5);
    EXPECT_TRUE(storage.ContainsKey("number"));
    EXPECT_TRUE(storage.Remove("number"));
}

TEST_F(PlayerPrefsStorageTest, ValuesAreTheEngineStoresAndReachTheDiskOnSave) {
    PlayerPrefsStorage storage;
    storage.Set("profile", "{\"level\":3}");
    std::optional<std::string> value;
    EXPECT_TRUE(storage.TryGetValue("profile", value));
    EXPECT_EQ(value, "{\"level\":3}");
    // Key and text arrive unchanged, with no prefix or wrapping added.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("profile"), "{\"level\":3}");

    // Order matters: this entry is written before Save and survives the simulated kill, while the
    // one written after Save is lost.
    storage.Set("unsaved", "x");
    storage.Save();
    storage.Set("after-save", "y");
    Engine::PlayerPrefs::SimulateKillForTests();
    // A new wrapper and the old one both see the reloaded store, as the data lives in PlayerPrefs
    // and not in the object.
    EXPECT_EQ(PlayerPrefsStorage().Get("profile"), "{\"level\":3}");
    EXPECT_TRUE(storage.ContainsKey("unsaved"));
    EXPECT_FALSE(storage.ContainsKey("after-save"));
}
