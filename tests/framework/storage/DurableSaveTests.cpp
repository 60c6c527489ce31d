// A save that the file system refuses half-way answers false and leaves the previous save loadable, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/loop/Debug.h"
#include "framework/storage/BsonBinarySerializer.h"
#include "framework/storage/CommonFileSystemStorage.h"
#include "framework/storage/FileSystemDataSource.h"
#include "tests/framework/storage/DataSourceTestSupport.h"
#include "tests/framework/storage/FileSystemRefusals.h"

using namespace Modules::Quarrin::Storage;
using DataSourceTests::Profile;
using DataSourceTests::TempDirectory;
using namespace FileSystemRefusals;
namespace fs = std::filesystem;

namespace {

// The first and third kinds stop the temporary file from being opened; the second lets it open and
// then cuts the write short.
enum class RefusalKind { ReadOnlyFolder, FileSizeLimit, TemporaryNameTaken };

struct Case {
    DataSourceBackupMode mode;
    RefusalKind refusal;
};

// Builds the readable suffix of each test, for example KeepPreviousCopy_FileSizeLimit. Names must
// be unique within the suite and hold no characters that GoogleTest rejects, so a new mode or
// refusal needs its own text here.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* mode = info.param.mode == DataSourceBackupMode::Disabled ? "Disabled" : "KeepPreviousCopy";
    const char* refusal = info.param.refusal == RefusalKind::ReadOnlyFolder  ? "ReadOnlyFolder"
                          : info.param.refusal == RefusalKind::FileSizeLimit ? "FileSizeLimit"
                                                                             : "TemporaryNameTaken";
    return std::string(mode) + "_" + refusal;
}

// The directory is declared before the three paths because they are initialised from it, and
// members are built in order of declaration.
class RefusedSave : public ::testing::TestWithParam<Case> {
protected:
    // Returns a new source on each call, with no model loaded, so a second source can know only
    // what the first one left on disk.
    std::shared_ptr<FileSystemDataSource<Profile>> Source() {
        return std::make_shared<FileSystemDataSource<Profile>>(
            actual.string(), std::make_shared<CommonFileSystemStorage>(),
            std::make_shared<Modules::Quarrin::Serialization::BsonBinarySerializer>(), StorageScope::Roaming,
            GetParam().mode);
    }
    // The refusal lasts as long as the returned pointer, so the caller decides with a scope how
    // long writes are refused.
    std::unique_ptr<Refusal> Refuse() {
        switch (GetParam().refusal) {
            case RefusalKind::ReadOnlyFolder:
                return std::make_unique<ReadOnlyFolder>(directory.path());
            case RefusalKind::FileSizeLimit:
                return std::make_unique<FileSizeLimit>();
            case RefusalKind::TemporaryNameTaken:
                return std::make_unique<NameTakenByFolder>(temporary);
        }
        // Reached only by a value outside the enum, since each named kind returns from the switch.
        return nullptr;
    }

    TempDirectory directory;
    const fs::path actual = directory / "Profile.dat";
    const fs::path temporary = directory / "Profile_tmp.dat";
    const fs::path backup = directory / "Profile_bak.dat";
};

}  // namespace

TEST_P(RefusedSave, AnswersFalseAndKeepsThePreviousSave) {
    auto source = Source();
    source->Load();
    source->TypedDataModel()->name = "saved";
    // This save runs before any refusal, so there is a complete file whose bytes can be compared
    // later.
    ASSERT_TRUE(source->Save());
    const std::string savedBytes = DataSourceTests::ReadAll(actual);

    source->TypedDataModel()->name = "refused";
    Engine::LogCapture log;
    bool saved = true;
    {
        // The guard must end before the checks and before the temporary directory is removed,
        // because a read-only folder gets its permissions back in the guard's destructor. Leaving
        // through the skip runs that destructor too.
        auto refusal = Refuse();
        if (!refusal->Armed()) GTEST_SKIP() << "this machine lets every write through";
        saved = source->Save();
    }

    EXPECT_FALSE(saved);
    // The message names the temporary file, which shows that the save stopped while writing it and
    // had not yet begun to move files.
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "Failed to save file '" + temporary.string() + "'. See below for details."));
    EXPECT_EQ(DataSourceTests::ReadAll(actual), savedBytes);
    // Only one save has succeeded, so no backup is due. Finding one would mean the good file was
    // moved aside before its replacement was complete.
    EXPECT_FALSE(fs::exists(backup));
    // With the name taken, the guard itself occupies this path and removes it on leaving, so its
    // absence would say nothing about the save. In the other cases the save must clean up, even
    // after a few bytes were written.
    if (GetParam().refusal != RefusalKind::TemporaryNameTaken) {
        EXPECT_FALSE(fs::exists(temporary));
    }
    auto reopened = Source();
    reopened->Load();
    EXPECT_EQ(reopened->TypedDataModel()->name, "saved");
}

// Every refusal runs in both backup modes, because the previous save must survive even where no
// backup is kept.
INSTANTIATE_TEST_SUITE_P(FileSystemDataSource, RefusedSave,
                         ::testing::Values(Case{DataSourceBackupMode::KeepPreviousCopy, RefusalKind::ReadOnlyFolder},
                                           Case{DataSourceBackupMode::KeepPreviousCopy, RefusalKind::FileSizeLimit},
                                           Case{DataSourceBackupMode::KeepPreviousCopy,
                                                RefusalKind::TemporaryNameTaken},
                                           Case{DataSourceBackupMode::Disabled, RefusalKind::ReadOnlyFolder},
                                           Case{DataSourceBackupMode::Disabled, RefusalKind::FileSizeLimit},
                                           Case{DataSourceBackupMode::Disabled, RefusalKind::TemporaryNameTaken}),
                         CaseName);

// Here the temporary file is written without trouble and the refusal comes one step later, at the
// move of the actual file to the backup name. That failure leaves Save as an exception instead of
// a false result.
TEST(FileSystemDataSource, RefusedMoveToTheBackupFailsTheSaveAndKeepsTheActualFile) {
    TempDirectory directory;
    auto source = std::make_shared<FileSystemDataSource<Profile>>(
        (directory / "Profile.dat").string(), std::make_shared<CommonFileSystemStorage>(),
        std::make_shared<Modules::Quarrin::Serialization::BsonBinarySerializer>());
    source->Load();
    source->TypedDataModel()->name = "saved";
    ASSERT_TRUE(source->Save());
    const std::string savedBytes = DataSourceTests::ReadAll(directory / "Profile.dat");

    // Placed after the first save, so that a complete actual file already exists and the next save
    // has to move it onto this name.
    NameTakenByFolder backup(directory / "Profile_bak.dat");
    source->TypedDataModel()->name = "refused";
    EXPECT_THROW(source->Save(), IOException);
    EXPECT_EQ(DataSourceTests::ReadAll(directory / "Profile.dat"), savedBytes);
    // Passing false drops the model named \"refused\" without saving it, so the following Load has
    // to read the file again.
    source->Close(false);
    source->Load();
    EXPECT_EQ(source->TypedDataModel()->name, "saved");
}
