// The settings store: in-memory writes, saves that survive a kill, and files that cannot be read.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/time/Clock.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TemporaryFolder.h"

using Engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// Tests PlayerPrefs as a store in memory backed by an SQLite file. Setters and deletes change
// memory at once, Save writes the changes to the file, and SimulateKillForTests drops what was not
// saved and goes on from the file. Set, Save, kill and get is therefore the usual proof that a
// value reached the disk. The fixture opens the store in a temporary folder and closes it
// afterwards. WriteBytes, ReadBytes and ExecOnFile work on the file behind the store's back; tests
// that damage it close the store first, since closing saves.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads the bytes unchanged, zero bytes included. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs SQL straight on a settings file, as another program (or a damaged disk) would.
void ExecOnFile(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper, not the calling test, and needs a function that returns
    // void.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The error stays null on success. Its text is copied before it is freed, because the
    // assertion below still prints it.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked last, so that a failing statement does not leave the database open.
    ASSERT_EQ(code, SQLITE_OK) << message;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(dir.string()); }
    void TearDown() override {
        PlayerPrefs::Close();
        // Removes the manual clock that some tests install, so the next test does not run at a
        // frozen time.
        Core::SetClock(nullptr);
    }
    fs::path File() const { return dir / "prefs.sqlite"; }

    // Has to stay above dir, which is bound to this folder's path; members are initialised in the
    // order of their declaration.
    TestSupport::TemporaryFolder folder{"prefs"};
    const fs::path& dir = folder.path();
};

}  // namespace

TEST_F(PlayerPrefsTest, WriteIsSeenAtOnceButNotOnDiskBeforeSave) {
    PlayerPrefs::SetInt("k", 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);

    // Nothing was saved, so the key must be gone. Had SetInt written through to the file, 5 would
    // come back.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
}

TEST_F(PlayerPrefsTest, KillLosesOnlyWhatWasNotSaved) {
    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Mia");
    PlayerPrefs::Save();
    // Changes a key that is already saved: after the kill the file still answers 120, while
    // "stars" was never in it.
    PlayerPrefs::SetInt("coins", 999);
    PlayerPrefs::SetInt("stars", 3);

    PlayerPrefs::SimulateKillForTests();

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    EXPECT_FALSE(PlayerPrefs::HasKey("stars"));
}

TEST_F(PlayerPrefsTest, CloseSavesAndOpenReadsBack) {
    PlayerPrefs::SetString("level", "7");
    PlayerPrefs::Close();
    // With the store closed the value is no longer in memory, so the "7" read below can only come
    // from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));

    PlayerPrefs::Open(dir.string());
    EXPECT_EQ(PlayerPrefs::GetString("level"), "7");
}

TEST_F(PlayerPrefsTest, MissingKeyGivesTheDefaultOfEachGetter) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("none", -4), -4);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, GetterOfAnotherKindGivesTheDefault) {
    PlayerPrefs::SetInt("int", 1);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "3");

    // The first pass reads from memory, the second what came back from the file. Together they
    // show that the kind of a value is stored along with it.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after save and kill");
        // Nothing is converted: the int 1 is not read as 1.0, nor the string "3" as 3 below.
        EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
        EXPECT_TRUE(PlayerPrefs::HasKey("int") && PlayerPrefs::HasKey("float") && PlayerPrefs::HasKey("string"));
        PlayerPrefs::Save();
        PlayerPrefs::SimulateKillForTests();
    }
}

TEST_F(PlayerPrefsTest, SetOfAnotherKindReplacesTheValue) {
    PlayerPrefs::SetInt("k", 10);
    PlayerPrefs::Save();
    PlayerPrefs::SetString("k", "ten");
    // The row already exists as an int, so this save has to replace its kind as well as its value.
    // With the old kind left in place, GetString would give its default after the kill.
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();

    EXPECT_EQ(PlayerPrefs::GetString("k"), "ten");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
}

TEST_F(PlayerPrefsTest, DeleteKeyReachesTheDiskOnSave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "an unsaved delete is lost like any unsaved change";

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    // This time the delete was saved, so the kill must not bring the row back, and the neighbour
    // "b" has to be untouched.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsTest, DeleteAllReachesTheDiskOnSaveAndLaterSetsSurvive) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::Save();

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // The clear was not saved, so the file still has both rows.
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    PlayerPrefs::DeleteAll();
    // Set after the clear but written by the same save. The clear has to reach the file first, or
    // it would take "c" along with the old rows.
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyChangedKeys) {
    PlayerPrefs::SetInt("untouched", 1);
    PlayerPrefs::Save();
    // Another writer changes the row; a save that rewrote every key would put 1 back.
    ExecOnFile(File(), "UPDATE prefs SET int_value = 99 WHERE key = 'untouched'");

    // Gives the save something to write, so it cannot pass merely by doing nothing.
    PlayerPrefs::SetInt("changed", 2);
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();

    EXPECT_EQ(PlayerPrefs::GetInt("untouched"), 99);
    EXPECT_EQ(PlayerPrefs::GetInt("changed"), 2);
}

TEST_F(PlayerPrefsTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    // The last entry needs its length, 3 + 1 + 6 = 10, to keep the NUL in the middle. The empty
    // string is in the list too, as a valid key and a valid value.
    const std::vector<std::string> texts = {
        "'); DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "quote \" and ' apostrophe; semicolon",
        "\" OR 1=1; --",
        "кофе ☕ латте",
        "",
        std::string("nul\0inside", 10),
    };
    // An ordinary setting beside the odd ones; if one of the texts ran as SQL and emptied the
    // table, it would be lost.
    PlayerPrefs::SetInt("canary", 42);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text is used once as a key and once as a value: key 0 holds text 1, and the last,
        // key 6, wraps round to text 0.
        PlayerPrefs::SetString(texts[i], texts[(i + 1) % texts.size()]);
    }
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir.string());

    EXPECT_EQ(PlayerPrefs::GetInt("canary"), 42);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        ASSERT_TRUE(PlayerPrefs::HasKey(texts[i]));
        EXPECT_EQ(PlayerPrefs::GetString(texts[i]), texts[(i + 1) % texts.size()]);
    }
    // A store that had broken its own file would have moved it aside under a name with "corrupt"
    // in it.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
}

TEST_F(PlayerPrefsTest, NumbersRoundTripExactly) {
    const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the list because NaN is not equal to itself. SQLite turns a NaN bound as a
    // floating-point value into NULL, so it cannot come back as a plain number column.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();

    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i)), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        // The default is none of the stored values, so a lost key cannot pass for a correct read.
        float read = PlayerPrefs::GetFloat("f" + std::to_string(i), 12345.0f);
        EXPECT_EQ(read, floats[i]) << i;
        // -0.0 equals 0.0 in a comparison, so the sign is checked separately.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreIsUsed) {
    struct Case {
        const char* name;
        // A plain function pointer, so the damage functions below may capture nothing and get the
        // file as their argument.
        void (*damage)(const fs::path& file);
        std::string error;  // SQLite's own words for the damage
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             WriteBytes(file, std::string("\x13\x37 not a database \xff\xfe") + std::string(4000, 'x'));
         },
         "file is not a database"},
        {"a damaged header",
         [](const fs::path& file) {
             std::string bytes = ReadBytes(file);
             // Begins at 16 to leave the format string at the start of the file intact, and ends
             // at 100, where SQLite's file header ends. The damage lies in the header's fields.
             for (size_t i = 16; i < 100 && i < bytes.size(); ++i) bytes[i] = '\xAB';
             WriteBytes(file, bytes);
         },
         "file is not a database"},
        {"a table of another shape",
         [](const fs::path& file) {
             // The result is a sound SQLite file, so the fault appears only when the store asks
             // for its own columns.
             fs::remove(file);
             ExecOnFile(file, "CREATE TABLE prefs (name TEXT, data BLOB)");
         },
         "no such column: key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure that there is a file to damage, and that the missing "progress" below is a
        // real loss.
        PlayerPrefs::SetInt("progress", 5);
        PlayerPrefs::Close();
        c.damage(File());
        // Taken before Open, to be compared with the file that was moved aside.
        std::string damaged = ReadBytes(File());
        // 2026-12-27 15:30:00 UTC.
        Core::SetClock(std::make_shared<Core::ManualClock>(int64_t{1798385400} * 10000000 + 621355968000000000));

        Engine::LogCapture log;
        PlayerPrefs::Open(dir.string());

        fs::path aside = dir / "prefs.sqlite.corrupt-20261227T153000";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadBytes(aside), damaged) << "the damaged file is kept untouched for inspection";
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "PlayerPrefs: the settings file '" + File().string() +
                                                        "' cannot be read (" + c.error + "); it was moved to '" +
                                                        aside.string() + "' and the settings start empty."));
        EXPECT_FALSE(PlayerPrefs::HasKey("progress"));

        // The replacement has to work on disk too, not only in memory.
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        PlayerPrefs::SimulateKillForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

        // Clears up for the next case. If the moved file stayed, the next one would get another
        // name, as the test below shows.
        PlayerPrefs::DeleteAll();
        fs::remove(aside);
    }
}

TEST_F(PlayerPrefsTest, SecondDamageInTheSameSecondKeepsTheFirstCopy) {
    // 1798385400 seconds in steps of 100 nanoseconds, plus the steps from year 1 to 1970, give
    // 2026-12-27 15:30:00 UTC. The clock stands still, so both damaged files ask for the same
    // name.
    Core::SetClock(std::make_shared<Core::ManualClock>(int64_t{1798385400} * 10000000 + 621355968000000000));
    for (const char* garbage : {"first garbage", "second garbage"}) {
        PlayerPrefs::Close();
        WriteBytes(File(), std::string(garbage) + std::string(2000, '#'));
        PlayerPrefs::Open(dir.string());
    }
    EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.corrupt-20261227T153000").substr(0, 13), "first garbage");
    // The name was taken, so the second copy gets "-2" and the first is not overwritten.
    EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.corrupt-20261227T153000-2").substr(0, 14), "second garbage");
}

TEST_F(PlayerPrefsTest, RowOfAnUnknownKindIsSkippedAndTheRestLoads) {
    PlayerPrefs::SetInt("good", 8);
    PlayerPrefs::Close();
    // "odd" has a kind the store does not know. "wrong" has a known kind, but only the text column
    // is filled, so there is no value of that kind.
    ExecOnFile(File(),
               "INSERT INTO prefs (key, kind, int_value) VALUES ('odd', 9, 1);"
               "INSERT INTO prefs (key, kind, text_value) VALUES ('wrong', 1, 'not a number')");

    // Starts before Open, because bad rows are reported while the file is read.
    Engine::LogCapture log;
    PlayerPrefs::Open(dir.string());

    EXPECT_EQ(PlayerPrefs::GetInt("good"), 8);
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_FALSE(PlayerPrefs::HasKey("wrong"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "PlayerPrefs: ignoring a stored setting in '" + File().string() +
                                                    "': the key 'odd' has the unknown kind 9."));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "PlayerPrefs: ignoring a stored setting in '" + File().string() +
                                                    "': the key 'wrong' does not hold a value of its kind 1."));
    // Bad rows are skipped one by one; they do not make the whole file count as damaged.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
}

TEST_F(PlayerPrefsTest, ValuesSetBeforeOpenStayOnTopOfTheFile) {
    PlayerPrefs::SetInt("x", 5);
    PlayerPrefs::SetInt("y", 2);
    PlayerPrefs::SetInt("z", 3);
    // Closing saves, so the file now holds 5, 2 and 3.
    PlayerPrefs::Close();

    PlayerPrefs::SetInt("x", 1);  // no file open: memory only
    PlayerPrefs::DeleteKey("z");
    // There is no file to save to. The changes must stay marked as unsaved, or they would never
    // reach the file opened next.
    PlayerPrefs::Save();
    PlayerPrefs::Open(dir.string());

    // The three cases of the merge: x was set in memory and wins over 5, y comes from the file,
    // and the delete of z hides its row.
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("z"));
    // Writes the changes made before Open, so they also hold after the kill.
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("z"));
}

TEST_F(PlayerPrefsTest, MissingDirectoryIsCreated) {
    fs::path nested = dir / "a" / "b";
    // Called while the fixture's store is open; from here on the settings belong to the new
    // directory, of which two levels are missing.
    PlayerPrefs::Open(nested.string());
    PlayerPrefs::SetString("k", "v");
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(nested / "prefs.sqlite"));
    PlayerPrefs::SimulateKillForTests();
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

TEST_F(PlayerPrefsTest, DirectoryThatCannotExistKeepsSettingsInMemory) {
    // A plain file stands where a directory is needed, so "sub" cannot be created under it.
    WriteBytes(dir / "plain-file", "x");
    Engine::LogCapture log;
    PlayerPrefs::Open((dir / "plain-file" / "sub").string());

    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "settings are kept in memory only"));
    PlayerPrefs::SetInt("k", 4);
    // Must not discard the value although nothing can be written.
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
}

TEST_F(PlayerPrefsTest, WorkerThreadsWriteWhileTheMainThreadSaves) {
    constexpr int Threads = 4;
    constexpr int PerThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < PerThread; ++i) {
                // Keys such as "t2.57" belong to one thread, so a thread must read back exactly
                // what it has just written, whatever the others do.
                std::string key = "t" + std::to_string(t) + "." + std::to_string(i);
                PlayerPrefs::SetInt(key, i);
                // A wrong value ends the whole test process at once.
                if (PlayerPrefs::GetInt(key, -1) != i) std::abort();
            }
        });
    }
    // These saves overlap with the writers. A key set while a save is running has to be in that
    // save or remain for a later one.
    for (int i = 0; i < 20; ++i) PlayerPrefs::Save();
    for (auto& worker : workers) worker.join();
    // Once the writers are joined, this save picks up what came after the last one in the loop.
    PlayerPrefs::Save();
    PlayerPrefs::SimulateKillForTests();

    // All 4 * 200 = 800 keys have to be in the file; one lost between a write and a save would
    // read as -1.
    for (int t = 0; t < Threads; ++t)
        for (int i = 0; i < PerThread; ++i)
            ASSERT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "." + std::to_string(i), -1), i);
}
