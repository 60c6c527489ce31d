// Resource paths: what is normalised, what is rejected before the file system is asked.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/resources/ResourcePath.h"

using Engine::Detail::NormalizeResourcePath;
using Engine::Detail::ResourceName;

// Checks the path rules on plain strings, with no file involved: NormalizeResourcePath gives the
// cleaned path, or no value when it rejects one, and ResourceName keeps what follows the last
// slash. "./UI/./Screen/" loses its dots and end slash; "." becomes "", which is accepted.
TEST(ResourcePath, NormalisesEmptyAndDotComponents) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const Case& c : {Case{"Data/Levels/Data_Levels", "Data/Levels/Data_Levels"}, Case{"UI//Screen", "UI/Screen"},
                          Case{"./UI/./Screen/", "UI/Screen"}, Case{"", ""}, Case{".", ""},
                          Case{"Names/with..dots", "Names/with..dots"}, Case{"...", "..."}}) {
        std::optional<std::string> normalized = NormalizeResourcePath(c.in);
        ASSERT_TRUE(normalized) << c.in;
        EXPECT_EQ(*normalized, c.out) << c.in;
    }
}

TEST(ResourcePath, RejectsAnythingThatCouldReachOutsideOrIsNotPortable) {
    // The length 3 keeps the NUL inside "a\0b", which would otherwise shrink to "a". "a/../b"
    // fails although it resolves inside the root.
    for (std::string path : {std::string("/etc/passwd"), std::string(".."), std::string("../x"), std::string("a/../b"),
                             std::string("a/.."), std::string("a\\b"), std::string("a\0b", 3), std::string("//x")}) {
        EXPECT_FALSE(NormalizeResourcePath(path)) << path;
    }
}

TEST(ResourcePath, NameIsTheLastComponent) {
    EXPECT_EQ(ResourceName("Templates/Coffee/Cup"), "Cup");
    EXPECT_EQ(ResourceName("Cup"), "Cup");
}
