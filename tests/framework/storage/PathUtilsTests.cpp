// Path-string operations: joins, prefixes, component and extension cuts, and the pattern search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/loop/Application.h"
#include "framework/storage/PathUtils.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::PathUtils;

namespace {
// One input and its expected output, for the operations that take a single path. The loops print
// the input on a mismatch, since the table row would otherwise be unknown.
struct Case {
    std::string input;
    std::string expected;
};
}  // namespace

TEST(PathUtils, RemoveLastPathComponentIgnoresATrailingSeparatorAndALeadingOne) {
    // A trailing separator does not count as an empty last component: "a/b/" loses "b" and gives
    // "a", not "a/b". When the only separator is the leading one, as in "/a", the result is empty
    // and not "/".
    const Case cases[] = {
        {"a/b/c", "a/b"}, {"a/b/", "a"}, {"/a", ""},  {"a", ""},
        {"", ""},         {"/", ""},     {"ab/", ""}, {"jar:file:///x.apk!/assets", "jar:file:///x.apk!"},
    };
    for (const auto& c : cases) EXPECT_EQ(PathUtils::RemoveLastPathComponent(c.input), c.expected) << c.input;
}

TEST(PathUtils, RemovePathExtensionGivesEmptyWithoutADotAndDoesNotStopAtSeparators) {
    // The cut is at the last dot wherever it stands. "dir.old/file" therefore becomes "dir",
    // losing the file name as well, and "a.b.c" keeps "a.b". Without a dot the answer is empty,
    // not the unchanged input, so a caller cannot pass a name without extension and expect it
    // back.
    const Case cases[] = {
        {"dir/file.png", "dir/file"},
        {"file", ""},
        {".png", ""},
        {"dir.old/file", "dir"},
        {"a.b.c", "a.b"},
        {"file.", ""},
        {"x", ""},
        {"archive.tar.gz", "archive.tar"},
    };
    for (const auto& c : cases) EXPECT_EQ(PathUtils::RemovePathExtension(c.input), c.expected) << c.input;
}

TEST(PathUtils, AppendPathComponentJoinsWithOneSeparator) {
    struct Join {
        std::string path, component, expected;
    };
    // An empty side adds no separator. A component that starts with a slash replaces the path
    // entirely: "a" and "/b" give "/b". A trailing backslash already counts as a separator and is
    // kept, so "a\" and "b" give "a\b" with no slash added.
    const Join cases[] = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"a", "/b", "/b"},
        {"a\\", "b", "a\\b"},
        {"jar:file:///x.apk!/assets", "guids", "jar:file:///x.apk!/assets/guids"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathUtils::AppendPathComponent(c.path, c.component), c.expected) << c.path << " + " << c.component;
    }
}

TEST(PathUtils, WwwPrefixesAreAddedOnlyWhenAbsentAnywhere) {
    // The three slashes are the two of the prefix followed by the one that starts the absolute
    // path.
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("/data/a.png"), "file:///data/a.png");
    // The file prefix sits in the middle here, behind "jar:", and still prevents a second one.
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("jar:file:///x.apk!/a"), "jar:file:///x.apk!/a");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("file:///a"), "jar:file:///a");
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix("x/jar:/y"), "x/jar:/y");
}

TEST(PathUtils, SmallTextOperations) {
    EXPECT_EQ(PathUtils::AppendPathExtension("a/b", "png"), "a/b.png");
    EXPECT_EQ(PathUtils::ShellString("a b"), "\"a b\"");
    // Backslashes turn into slashes, runs collapse to one, and both outer separators go. An
    // absolute path thus comes back relative.
    EXPECT_EQ(PathUtils::ValidatePathSeparators("\\a//b\\c/"), "a/b/c");
    EXPECT_EQ(PathUtils::ValidatePathSeparators(""), "");
}

TEST(PathUtils, StreamingAssetsFilesJoinTheEnginePath) {
    FrameworkTests::FrameworkTestWorld world;
    Engine::Application::SetStreamingAssetsPath("/sa");
    EXPECT_EQ(PathUtils::GetDataRoot(), "/sa");
    // The plain form adds no extension; the three typed forms below append theirs to the joined
    // path, so callers pass names without one.
    EXPECT_EQ(PathUtils::GetStreamingAssetsFile("guids"), "/sa/guids");
    EXPECT_EQ(PathUtils::GetStreamingAssetsCsv("t"), "/sa/t.csv");
    EXPECT_EQ(PathUtils::GetStreamingAssetsPng("Img/x"), "/sa/Img/x.png");
    EXPECT_EQ(PathUtils::GetStreamingAssetsCaf("s"), "/sa/s.caf");
}

TEST(PathUtils, IsDirectoryInDirectoriesPatternMatchesTrailingNamesExactly) {
    // The pattern is compared with the end of the path, name by name. An empty pattern asks for
    // nothing and so matches, while "c/b" fails because its last name fits but the parent does
    // not.
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", ""));
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "b"));
    EXPECT_TRUE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "a/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "A/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/x/a/b", "c/b"));
    EXPECT_FALSE(PathUtils::IsDirectoryInDirectoriesPattern("/b", "x/b"));  // no parent name to match
}

TEST(PathUtils, FindPathByPatternFindsFilesAndDirectoriesBelowTheDataDirectory) {
    FrameworkTests::FrameworkTestWorld world;
    world.WriteResource("data/Art/Icons/cup.png", "x");
    // A second cup.png under another Icons folder makes the pattern "Icons/cup.png" ambiguous
    // further down.
    world.WriteResource("data/Other/Icons/cup.png", "x");
    world.WriteResource("data/Art/Sounds/pour.caf", "x");
    // The search starts at this directory, so patterns are written relative to some folder below
    // it, not to the world's root.
    Engine::Application::SetDataPath((world.root / "data").string());

    EXPECT_EQ(PathUtils::FindPathByPattern("Art/Icons/cup.png", PathUtils::PathPatternType::File),
              (world.root / "data/Art/Icons/cup.png").string());
    // Outer slashes of the pattern are ignored, and the star stands for part of a name.
    EXPECT_EQ(PathUtils::FindPathByPattern("/Sounds/*.caf/", PathUtils::PathPatternType::File),
              (world.root / "data/Art/Sounds/pour.caf").string());
    // Two matches: the first in sorted order.
    EXPECT_EQ(PathUtils::FindPathByPattern("Icons/cup.png", PathUtils::PathPatternType::File),
              (world.root / "data/Art/Icons/cup.png").string());
    EXPECT_EQ(PathUtils::FindPathByPattern("Other/Icons", PathUtils::PathPatternType::Directory),
              (world.root / "data/Other/Icons").string());
    EXPECT_EQ(PathUtils::FindPathByPattern("Missing", PathUtils::PathPatternType::Directory), "");
    // Separators alone leave no name to look for, which gives the same empty answer as a failed
    // search.
    EXPECT_EQ(PathUtils::FindPathByPattern("//", PathUtils::PathPatternType::File), "");
    // Two files named cup.png exist, so the empty answer comes from the unsupported kind and not
    // from a missing file.
    EXPECT_EQ(PathUtils::FindPathByPattern("cup.png", static_cast<PathUtils::PathPatternType>(3)), "");
}
