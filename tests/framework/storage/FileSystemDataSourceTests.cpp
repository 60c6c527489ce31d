/*
 * Exercises FileSystemDataSource from loading to deletion, mostly with a small Profile model. A
 * save writes the new version to a temporary file, moves the actual file to the backup name and
 * then moves the temporary file into place, so a complete version is on disk at each step. Loading
 * tries the actual file, then the backup, and otherwise starts a new model. The tests stop a save
 * between these steps, damage files by hand, and reopen with a new source to see what survives.
 * Those using relative paths need an AttachedStorage alive, since it supplies the folder they
 * resolve to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/loop/Debug.h"
#include "framework/storage/BsonBinarySerializer.h"
#include "framework/storage/CommonFileSystemStorage.h"
#include "framework/storage/DataSourceFactoryExtensions.h"
#include "framework/storage/FileSystemDataSource.h"
#include "framework/storage/JsonTextSerializer.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Storage;
using DataSourceTests::AttachedStorage;
using DataSourceTests::Profile;
using DataSourceTests::TempDirectory;
using Modules::Quarrin::Serialization::BsonBinarySerializer;
using Modules::Quarrin::Serialization::ISerializer;
using Modules::Quarrin::Serialization::JsonTextSerializer;
namespace fs = std::filesystem;

namespace {

// Stands for the process dying at one step of the save: the move onto that destination never happens.
class KilledStorage : public CommonFileSystemStorage {
public:
    // Throws before touching either file, so the disk stays exactly as the earlier steps left it.
    // Moves to other destinations go through, which lets a test choose between stopping at the
    // backup move and stopping at the final one.
    void MoveFile(const std::string& source, const std::string& destination) override {
        if (destination == killBeforeMovingTo) throw std::runtime_error("killed");
        CommonFileSystemStorage::MoveFile(source, destination);
    }
    // Compared as plain text with the destination handed to MoveFile, so it has to be the full
    // path and not just the file name.
    std::string killBeforeMovingTo;
};

// Adds nothing to the base interface, so the source finds neither a text nor a binary way to write
// with it.
class NeitherSerializer : public ISerializer {};

// Each call gives a separate source on the same relative path. Two of them share nothing but the
// files, which is how these tests imitate a restart of the program.
std::shared_ptr<FileSystemDataSource<Profile>> ProfileSource(std::shared_ptr<IFileSystemStorage> storage = nullptr) {
    if (!storage) storage = std::make_shared<CommonFileSystemStorage>();
    return std::make_shared<FileSystemDataSource<Profile>>("Profile.dat", storage,
                                                           std::make_shared<BsonBinarySerializer>());
}

// Loads first because Save answers false while no model is loaded. The function returns void
// because ASSERT_TRUE needs that; a failed assertion leaves this helper but does not end the
// calling test.
void SaveVersion(FileSystemDataSource<Profile>& source, const std::string& name) {
    source.Load();
    source.TypedDataModel()->name = name;
    ASSERT_TRUE(source.Save());
}

}  // namespace

TEST(FileSystemDataSource, CrashSafeSaveSequenceInRoaming) {
    AttachedStorage storage;
    auto source = ProfileSource();
    const fs::path actual = storage.Roaming() / "Profile.dat";
    const fs::path backup = storage.Roaming() / "Profile_bak.dat";
    const fs::path temp = storage.Roaming() / "Profile_tmp.dat";

    // The identifier is the file name without its extension when none is given.
    EXPECT_EQ(source->Identifier(), "Profile");
    EXPECT_FALSE(source->IsExists());
    source->Load();
    ASSERT_TRUE(source->IsLoaded());
    auto model = source->TypedDataModel();
    EXPECT_EQ(model->name, "new");
    EXPECT_EQ(model->afterLoadCalls, 1);
    // The after-load callback runs before the model receives its link, so code in that callback
    // cannot rely on DataSource.
    EXPECT_FALSE(model->linkedDuringAfterLoad);
    EXPECT_EQ(model->DataSource(), source);

    model->name = "first";
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(model->beforeSaveCalls, 1);
    EXPECT_TRUE(fs::exists(actual));
    // The first save has no earlier file to move aside, so no backup appears.
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_FALSE(fs::exists(temp));

    model->name = "second";
    // Saving through the model follows its link back to this source. Now \"first\" moves to the
    // backup and \"second\" becomes the actual file.
    ASSERT_TRUE(model->Save());
    EXPECT_TRUE(fs::exists(actual));
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(source->Peek(DataSourceFileKind::Actual)->name, "second");
    EXPECT_EQ(source->Peek(DataSourceFileKind::Backup)->name, "first");

    // With the actual file gone, the backup alone must be enough for IsExists to answer true and
    // for Load to succeed.
    fs::remove(actual);
    auto reopened = ProfileSource();
    EXPECT_TRUE(reopened->IsExists());
    reopened->Load();
    EXPECT_EQ(reopened->TypedDataModel()->name, "first");
}

TEST(FileSystemDataSource, KillBeforeTheLastMoveLoadsThePreviousVersionAndRecovers) {
    AttachedStorage storage;
    SaveVersion(*ProfileSource(), "v1");
    SaveVersion(*ProfileSource(), "v2");  // Profile.dat = v2, Profile_bak.dat = v1

    auto killed = std::make_shared<KilledStorage>();
    // The save of v3 gets through two steps before this one: it writes v3 to the temporary file
    // and moves v2 over v1 in the backup. Only the final move is stopped.
    killed->killBeforeMovingTo = (storage.Roaming() / "Profile.dat").string();
    auto dying = ProfileSource(killed);
    dying->Load();
    dying->TypedDataModel()->name = "v3";
    EXPECT_THROW(dying->Save(), std::runtime_error);
    // The kill left: no actual file, the last complete version as backup, the new one as the temporary file.
    EXPECT_FALSE(fs::exists(storage.Roaming() / "Profile.dat"));
    EXPECT_TRUE(fs::exists(storage.Roaming() / "Profile_tmp.dat"));

    // The temporary file holds a complete v3, yet v2 is loaded: a temporary file is not taken as a
    // saved version, since nothing marks it as finished.
    auto next = ProfileSource();
    next->Load();
    EXPECT_EQ(next->TypedDataModel()->name, "v2");
    next->TypedDataModel()->name = "v4";
    ASSERT_TRUE(next->Save());
    EXPECT_FALSE(fs::exists(storage.Roaming() / "Profile_tmp.dat"));
    EXPECT_EQ(next->Peek(DataSourceFileKind::Actual)->name, "v4");
    // There was no actual file to move aside this time, so the backup stays v2. The recovering
    // save must not remove it, as until the last move it is the only good version.
    EXPECT_EQ(next->Peek(DataSourceFileKind::Backup)->name, "v2");
}

TEST(FileSystemDataSource, KillBeforeMovingToBackupKeepsTheActualFile) {
    AttachedStorage storage;
    SaveVersion(*ProfileSource(), "v1");
    auto killed = std::make_shared<KilledStorage>();
    // Stops the save one step earlier than the test above: the new version is in the temporary
    // file, while v1 has not yet been moved and still loads as the actual file.
    killed->killBeforeMovingTo = (storage.Roaming() / "Profile_bak.dat").string();
    auto dying = ProfileSource(killed);
    dying->Load();
    dying->TypedDataModel()->name = "v2";
    EXPECT_THROW(dying->Save(), std::runtime_error);

    auto next = ProfileSource();
    next->Load();
    EXPECT_EQ(next->TypedDataModel()->name, "v1");
}

TEST(FileSystemDataSource, HalfWrittenTemporaryFileIsNeverRead) {
    AttachedStorage storage;
    SaveVersion(*ProfileSource(), "v1");
    // Plays the leftover of a save that died while writing. The next load must pass over it, and
    // the next save must replace it without being hindered.
    DataSourceTests::WriteAll(storage.Roaming() / "Profile_tmp.dat", "\x05garbage");
    auto next = ProfileSource();
    next->Load();
    EXPECT_EQ(next->TypedDataModel()->name, "v1");
    next->TypedDataModel()->name = "v2";
    ASSERT_TRUE(next->Save());
    EXPECT_EQ(next->Peek(DataSourceFileKind::Actual)->name, "v2");
}

TEST(FileSystemDataSource, UndeserializableActualFileIsLoggedAndBackupUsed) {
    AttachedStorage storage;
    SaveVersion(*ProfileSource(), "v1");
    SaveVersion(*ProfileSource(), "v2");
    const fs::path actual = storage.Roaming() / "Profile.dat";
    DataSourceTests::WriteAll(actual, "not a document");
    // The capture starts after the two good saves, so what it holds comes from the load of the
    // damaged file.
    Engine::LogCapture log;
    auto source = ProfileSource();
    source->Load();
    EXPECT_EQ(source->TypedDataModel()->name, "v1");
    // Falling back must not hide the damage: the log gets one error with the path of the bad file
    // and one exception with the cause.
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "Failed to deserialize object from file '" + actual.string() + "'. See below for details."));
    EXPECT_EQ(log.Entries(Engine::LogType::Exception).size(), 1u);
}

TEST(FileSystemDataSource, SaveAndCloseRules) {
    AttachedStorage storage;
    auto source = ProfileSource();
    // With no model loaded there is nothing to write, so Save answers false and does not even
    // create the storage folder.
    EXPECT_FALSE(source->Save());
    EXPECT_FALSE(fs::exists(storage.Roaming()));

    source->Load();
    source->TypedDataModel()->name = "dropped";
    // False means close without saving, so the name is lost and no file appears. The plain Close
    // further down does save.
    source->Close(false);
    EXPECT_FALSE(source->IsLoaded());
    EXPECT_FALSE(source->IsExists());

    source->Load();
    auto model = source->TypedDataModel();
    model->name = "kept";
    source->Close();
    EXPECT_EQ(model->DataSource(), source);  // the model keeps its link
    source->Load();
    // Closing lets go of the model, so loading again builds another object with the saved values.
    // The caller's old pointer stays valid but is no longer the source's model.
    EXPECT_NE(source->TypedDataModel(), model);
    EXPECT_EQ(source->TypedDataModel()->name, "kept");
}

TEST(FileSystemDataSource, DeleteRemovesEveryFileAndMissingFilesAreNoError) {
    AttachedStorage storage;
    auto source = ProfileSource();
    Engine::LogCapture log;
    // Nothing has been saved yet, so all the files are missing, and that must not produce a single
    // log entry.
    source->Delete();
    EXPECT_TRUE(log.Entries().empty());
    SaveVersion(*source, "a");
    SaveVersion(*source, "b");
    // Two saves leave an actual file and a backup; the temporary file is added by hand so that
    // Delete meets all three kinds.
    DataSourceTests::WriteAll(storage.Roaming() / "Profile_tmp.dat", "x");
    source->Delete();
    EXPECT_FALSE(source->IsExists());
    EXPECT_TRUE(fs::is_empty(storage.Roaming()));
    // Delete works on the files alone. The model stays loaded and could be saved again.
    EXPECT_TRUE(source->IsLoaded());
}

TEST(FileSystemDataSource, SiblingPathsAndRootedPaths) {
    TempDirectory directory;
    struct Case {
        std::string file;
        std::string backup;
        std::string temp;
    };
    // The suffix goes before the last dot, so a.b.json becomes a.b_bak.json, and a name with no
    // dot gets it at the end.
    for (const Case& c : {Case{"Profile.dat", "Profile_bak.dat", "Profile_tmp.dat"},
                          Case{"save", "save_bak", "save_tmp"}, Case{"a.b.json", "a.b_bak.json", "a.b_tmp.json"}}) {
        const std::string rooted = (directory / c.file).string();
        FileSystemDataSource<Profile> source(rooted, std::make_shared<CommonFileSystemStorage>(),
                                             std::make_shared<JsonTextSerializer>(), StorageScope::Local);
        // A rooted path already says where the file is, so the scope passed in, Local, is dropped
        // in favour of Undefined.
        EXPECT_EQ(source.Scope(), StorageScope::Undefined);
        EXPECT_EQ(source.GetAbsolutePath(DataSourceFileKind::Actual), rooted);
        EXPECT_EQ(source.GetAbsolutePath(DataSourceFileKind::Backup), (directory / c.backup).string());
        EXPECT_EQ(source.GetAbsolutePath(DataSourceFileKind::Temp), (directory / c.temp).string());
    }
    // With an Undefined scope a relative path is not joined to any storage folder and comes back
    // unchanged.
    FileSystemDataSource<Profile> relative("rel/Profile.dat", std::make_shared<CommonFileSystemStorage>(),
                                           std::make_shared<JsonTextSerializer>(), StorageScope::Undefined);
    EXPECT_EQ(relative.GetAbsolutePath(DataSourceFileKind::Actual), "rel/Profile.dat");
    FileSystemDataSource<Profile> disabled((directory / "d.dat").string(), std::make_shared<CommonFileSystemStorage>(),
                                           std::make_shared<JsonTextSerializer>(), StorageScope::Roaming,
                                           DataSourceBackupMode::Disabled);
    // With backups disabled the backup path is the actual path itself. Code that deletes or moves
    // the backup must allow for that.
    EXPECT_EQ(disabled.GetAbsolutePath(DataSourceFileKind::Backup), (directory / "d.dat").string());
}

TEST(FileSystemDataSource, StringSerializerAndDisabledBackupRoundTrip) {
    TempDirectory directory;
    // This form takes the identifier before the path. The folder named sub does not exist yet, so
    // the first save has to create it.
    auto source = std::make_shared<FileSystemDataSource<Profile>>(
        "id", (directory / "sub" / "p.json").string(), std::make_shared<CommonFileSystemStorage>(),
        std::make_shared<JsonTextSerializer>(), StorageScope::Roaming, DataSourceBackupMode::Disabled);
    SaveVersion(*source, "one");
    SaveVersion(*source, "two");
    EXPECT_EQ(DataSourceTests::ReadAll(directory / "sub" / "p.json"), R"({"name":"two","level":0})");
    // The second save replaced an existing file, which is the moment a backup would appear if the
    // mode allowed one.
    EXPECT_FALSE(fs::exists(directory / "sub" / "p_bak.json"));
    EXPECT_FALSE(fs::exists(directory / "sub" / "p_tmp.json"));
}

TEST(FileSystemDataSource, ConstructorChecksInOrder) {
    auto storage = std::make_shared<CommonFileSystemStorage>();
    auto serializer = std::make_shared<JsonTextSerializer>();
    // Turns the thrown exception into the name of the argument it blames, or \"none\" when the
    // constructor accepts everything.
    auto paramOf = [](auto make) {
        try {
            make();
        } catch (const Core::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("none");
    };
    // Later arguments are null as well, so the name reported shows which check comes first. A path
    // of blanks counts as missing.
    EXPECT_EQ(paramOf([&] { FileSystemDataSource<Profile>("  ", nullptr, nullptr); }), "path");
    EXPECT_EQ(paramOf([&] { FileSystemDataSource<Profile>("p", nullptr, nullptr); }), "storage");
    EXPECT_EQ(paramOf([&] { FileSystemDataSource<Profile>("p", storage, nullptr); }), "serializer");
}

TEST(FileSystemDataSource, UnsupportedSerializerAndBackupMode) {
    TempDirectory directory;
    const std::string path = (directory / "p.dat").string();
    auto source = std::make_shared<FileSystemDataSource<Profile>>(path, std::make_shared<CommonFileSystemStorage>(),
                                                                  std::make_shared<NeitherSerializer>());
    Engine::LogCapture log;
    // No file exists, so Load has nothing to deserialize and the serializer is first needed by
    // Save, which reports the problem as false plus a log entry.
    source->Load();
    EXPECT_FALSE(source->Save());
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "Unsupported serializer type: "));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(directory / "p_tmp.dat"));

    // The cast gives a value outside the enum. The constructor accepts it, and the exception comes
    // from IsExists, the first call here that depends on the mode.
    FileSystemDataSource<Profile> odd(path, std::make_shared<CommonFileSystemStorage>(),
                                      std::make_shared<JsonTextSerializer>(), StorageScope::Roaming,
                                      static_cast<DataSourceBackupMode>(7));
    try {
        odd.IsExists();
        FAIL();
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Backup mode '7' is not supported.");
    }
}

TEST(FileSystemDataSource, FactoryDefaultsUseTypeNameAndBson) {
    AttachedStorage storage;
    DataSourceFactory factory;
    // Only the model type is given: its name becomes the identifier and, with .dat added, the
    // path.
    auto source = DataSourceFactoryExtensions::CreateDefaultDataSource<Profile>(factory);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Identifier(), "Profile");
    // The cast down to the file-based class gives access to the path, scope, mode and serializer
    // chosen by default.
    auto file = std::dynamic_pointer_cast<FileSystemDataSource<Profile>>(source);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Path(), "Profile.dat");
    EXPECT_EQ(file->Scope(), StorageScope::Roaming);
    EXPECT_EQ(file->BackupMode(), DataSourceBackupMode::KeepPreviousCopy);
    EXPECT_NE(std::dynamic_pointer_cast<BsonBinarySerializer>(file->Serializer()), nullptr);
    SaveVersion(*file, "bson");
    EXPECT_TRUE(fs::exists(storage.Roaming() / "Profile.dat"));
}
