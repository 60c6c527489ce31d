/*
 * Runs the file storage's move and replace operations against real files in temporary directories.
 * A table crosses each operation with a free and an occupied destination, and the contents
 * afterwards show which file survived. A second test runs both operations on a source that does
 * not exist and expects the same error from each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/storage/CommonFileSystemStorage.h"
#include "tests/framework/storage/DataSourceTestSupport.h"

using namespace Modules::Quarrin::Storage;
using DataSourceTests::ReadAll;
using DataSourceTests::TempDirectory;
using DataSourceTests::WriteAll;
namespace fs = std::filesystem;

TEST(CommonFileSystemStorage, MoveRefusesAnExistingDestinationWhileReplaceTakesItsPlace) {
    enum class Operation { Move, Replace };
    struct Case {
        Operation operation;
        bool destinationExists;
        std::string error;  // empty: the source's content ends up at the destination
    };
    const Case cases[] = {
        {Operation::Move, false, ""},
        {Operation::Move, true, "Cannot create a file when that file already exists."},
        {Operation::Replace, false, ""},
        {Operation::Replace, true, ""},
    };
    // Each row gets its own directory, so files left by one row cannot decide the result of the
    // next.
    for (const Case& c : cases) {
        TempDirectory directory;
        const std::string source = (directory / "source").string();
        const std::string destination = (directory / "destination").string();
        WriteAll(source, "new");
        // "old" and "new" tell the two files apart: after a success the destination reads "new",
        // after a refusal it still reads "old".
        if (c.destinationExists) WriteAll(destination, "old");
        CommonFileSystemStorage storage;
        const std::string row = std::string(c.operation == Operation::Move ? "move" : "replace") +
                                (c.destinationExists ? " onto a file" : " to a free name");
        try {
            if (c.operation == Operation::Move) {
                storage.MoveFile(source, destination);
            } else {
                storage.ReplaceFile(source, destination);
            }
            // This is reached only when nothing was thrown, so a row that expects an error fails
            // here.
            EXPECT_EQ(c.error, "") << row;
            EXPECT_EQ(ReadAll(destination), "new") << row;
            EXPECT_FALSE(fs::exists(source)) << row;
        } catch (const IOException& error) {
            // A refused move must leave both files as they were. A row with no expected error also
            // lands here if the operation throws, and then fails on the message.
            EXPECT_EQ(error.Message(), c.error) << row;
            EXPECT_EQ(ReadAll(destination), "old") << row;
            EXPECT_EQ(ReadAll(source), "new") << row;
        }
    }
}

TEST(CommonFileSystemStorage, MovingOrReplacingAMissingFileIsFileNotFound) {
    TempDirectory directory;
    const std::string missing = (directory / "missing").string();
    const std::string destination = (directory / "destination").string();
    CommonFileSystemStorage storage;
    // Both methods share one signature, so their member pointers fit in a single list and go
    // through the same checks.
    for (auto move : {&CommonFileSystemStorage::MoveFile, &CommonFileSystemStorage::ReplaceFile}) {
        try {
            (storage.*move)(missing, destination);
            // ADD_FAILURE records the problem and carries on, whereas FAIL would return and skip
            // the second operation.
            ADD_FAILURE() << "no error";
        } catch (const Core::FileNotFoundException& error) {
            EXPECT_EQ(error.Message(), "Could not find file '" + missing + "'.");
        }
    }
}
