/*
 * Checks DurableFile against the real file system, with every test working inside its own
 * temporary directory. Results are read back from disk through ReadAll rather than through the
 * stream, so a passing flush means the bytes reached the file. Refused writes come from scoped
 * guards that make the system itself say no while they live. The static calls for renaming,
 * creating and syncing report trouble as an IOException, whereas stream writes report it through
 * the result of flush.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "framework/storage/DurableFile.h"
#include "framework/storage/IFileSystemStorage.h"
#include "tests/framework/storage/DataSourceTestSupport.h"
#include "tests/framework/storage/FileSystemRefusals.h"

using DataSourceTests::ReadAll;
using DataSourceTests::TempDirectory;
using DataSourceTests::WriteAll;
using Modules::Quarrin::Storage::DurableFile;
using Modules::Quarrin::Storage::IOException;
namespace fs = std::filesystem;

TEST(DurableFile, CreatedFileIsReadableAndWritableAtOnePosition) {
    TempDirectory directory;
    WriteAll(directory / "f", "old content");
    // Create must empty the existing file: the old and new texts both have eleven characters, so
    // it is the content and not the length that tells them apart.
    auto file = DurableFile::Create((directory / "f").string());
    *file << "hello world";
    ASSERT_TRUE(file->flush());
    EXPECT_EQ(ReadAll(directory / "f"), "hello world");  // truncated, then written through

    // Reading and writing share one position. The extraction stops at the space, offset 5, so the
    // underscore written next replaces that space and the length stays 11.
    file->seekg(0);
    std::string word;
    *file >> word;
    EXPECT_EQ(word, "hello");
    *file << "_";  // writes where reading stopped, not where the read-ahead ended
    file->seekg(0, std::ios::end);
    EXPECT_EQ(static_cast<std::streamoff>(file->tellg()), 11);
    ASSERT_TRUE(file->flush());
    EXPECT_EQ(ReadAll(directory / "f"), "hello_world");
}

TEST(DurableFile, AWriteTheDiskRefusedFailsThatFlushAndEveryLaterOne) {
    TempDirectory directory;
    auto file = DurableFile::Create((directory / "f").string());
    {
        // The limit lets four bytes through, so 64 cannot fit. The block ends the limit before the
        // later calls, which therefore fail because of the earlier loss and not because of a new
        // refusal.
        FileSystemRefusals::FileSizeLimit full;
        *file << std::string(64, 'x');
        EXPECT_FALSE(file->flush());
    }
    // Clearing the stream's own error bits shows that the loss is remembered in the buffer, where
    // a caller cannot reset it by accident.
    file->clear();
    EXPECT_EQ(file->rdbuf()->pubsync(), -1);  // nothing pending, but bytes were lost
    *file << "more";
    EXPECT_FALSE(file->flush());
}

TEST(DurableFile, RenameReplacesTheDestinationInOneStep) {
    TempDirectory directory;
    WriteAll(directory / "new", "new");
    WriteAll(directory / "old", "old");
    DurableFile::Rename((directory / "new").string(), (directory / "old").string());
    EXPECT_EQ(ReadAll(directory / "old"), "new");
    EXPECT_FALSE(fs::exists(directory / "new"));
}

TEST(DurableFile, CreateDirectoriesMakesEveryMissingParent) {
    TempDirectory directory;
    DurableFile::CreateDirectories((directory / "a" / "b" / "c").string());
    EXPECT_TRUE(fs::is_directory(directory / "a" / "b" / "c"));
    DurableFile::CreateDirectories((directory / "a" / "b").string());  // existing: nothing to do
    EXPECT_TRUE(fs::is_directory(directory / "a" / "b" / "c"));
}

TEST(DurableFile, FailuresNameTheStepAndThePath) {
    TempDirectory directory;
    const std::string missing = (directory / "missing").string();
    const std::string taken = (directory / "taken").string();
    FileSystemRefusals::NameTakenByFolder folder(taken);
    WriteAll(directory / "file", "x");
    struct Case {
        std::string what;
        std::function<void()> call;
        std::string message;
    };
    // Each case fails at a different step, and the expected text holds the step, the path given
    // and the system's reason. For a rename the path named is the source, even when the
    // destination is the obstacle.
    const Case cases[] = {
        {"create over a folder", [&] { DurableFile::Create(taken); },
         "Unable to create file '" + taken + "': Is a directory"},
        {"rename a missing file", [&] { DurableFile::Rename(missing, taken); },
         "Unable to move file '" + missing + "': No such file or directory"},
        {"rename onto a folder", [&] { DurableFile::Rename((directory / "file").string(), taken); },
         "Unable to move file '" + (directory / "file").string() + "': Is a directory"},
        {"sync a missing folder", [&] { DurableFile::SyncDirectory(missing); },
         "Unable to open directory '" + missing + "': No such file or directory"},
        {"create a folder under a file", [&] { DurableFile::CreateDirectories((directory / "file" / "sub").string()); },
         "Unable to create directory '" + (directory / "file" / "sub").string() + "': Not a directory"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const IOException& error) {
            EXPECT_EQ(error.Message(), c.message) << c.what;
        }
    }
    // Neither the refused rename nor the attempt to create a folder beneath this file may move it
    // or change its content.
    EXPECT_EQ(ReadAll(directory / "file"), "x");
}
