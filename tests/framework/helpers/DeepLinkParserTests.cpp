// Deep-link parts: path chunk after "word/", parameters after the first '?', literal parameter lookup.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/helpers/DeepLinkParser.h"

namespace DeepLinkParser = GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser;

TEST(DeepLinkParser, TakesAFullLinkApart) {
    const std::string link = "myapp://host/path/to?x=1&y=2";
    EXPECT_EQ(DeepLinkParser::GetPathChunk(link), "path/to");
    EXPECT_EQ(DeepLinkParser::GetFullPath(link), "path/to");
    EXPECT_EQ(DeepLinkParser::GetSplittedPath(link), (std::vector<std::string>{"path", "to"}));
    EXPECT_EQ(DeepLinkParser::GetParametersChunk(link), "x=1&y=2");
    EXPECT_EQ(DeepLinkParser::GetAllParameters(link), (std::map<std::string, std::string>{{"x", "1"}, {"y", "2"}}));
    EXPECT_EQ(DeepLinkParser::GetParameterValue(link, "y"), "2");
    EXPECT_EQ(DeepLinkParser::GetParameterValue(link, "x"), "1");
    EXPECT_EQ(DeepLinkParser::GetParameterValue(link, "z"), "");
}

TEST(DeepLinkParser, PathChunk) {
    struct Case {
        const char* link;
        const char* chunk;
    };
    const Case cases[] = {
        {"myapp://open?x=1", ""},  // the host is not followed by '/'
        {"myapp://level/5", "5"},
        {"myapp://level/", ""},
        {"myapp://a/b//c", "b//c"},
        {"myapp://shop/item?id=3?x", "item"},
        {"myapp://open?next=a/b", "b"},      // the first "word/" may lie in the parameters
        {"myapp://host/path\n", "path"},     // a final line feed counts as the end
        {"myapp://host/pa\nth/x", "x"},      // an inner line feed stops the first candidate
        {"app://caf\xC3\xA9/menu", "menu"},  // non-ASCII letters are word characters
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeepLinkParser::GetPathChunk(c.link), c.chunk) << c.link;
}

TEST(DeepLinkParser, SplittedPathKeepsEmptyPiecesAndIsNoneForNoPath) {
    EXPECT_EQ(DeepLinkParser::GetSplittedPath("myapp://open?x=1"), std::nullopt);
    EXPECT_EQ(DeepLinkParser::GetSplittedPath("myapp://a/b//c"), (std::vector<std::string>{"b", "", "c"}));
    EXPECT_EQ(DeepLinkParser::GetSplittedPath("myapp://level/5/"), (std::vector<std::string>{"5", ""}));
}

TEST(DeepLinkParser, ParametersChunk) {
    EXPECT_EQ(DeepLinkParser::GetParametersChunk("myapp://open?x=1"), "x=1");
    EXPECT_EQ(DeepLinkParser::GetParametersChunk("myapp://a?x=1?y=2"), "x=1?y=2");
    EXPECT_EQ(DeepLinkParser::GetParametersChunk("myapp://a/b"), "");
    EXPECT_EQ(DeepLinkParser::GetParametersChunk("myapp://a?"), "");
    EXPECT_EQ(DeepLinkParser::GetParametersChunk("myapp://a?x=1\nrest"), "x=1");
}

TEST(DeepLinkParser, AllParameters) {
    EXPECT_EQ(DeepLinkParser::GetAllParameters("myapp://open?x=1"), (std::map<std::string, std::string>{{"x", "1"}}));
    EXPECT_EQ(DeepLinkParser::GetAllParameters("myapp://open"), std::nullopt);
    EXPECT_EQ(DeepLinkParser::GetAllParameters("myapp://o?a=&b=c=d"),
              (std::map<std::string, std::string>{{"a", ""}, {"b", "c"}}));
    EXPECT_THROW(DeepLinkParser::GetAllParameters("myapp://o?a=1&flag"), Core::IndexOutOfRangeException);
    EXPECT_THROW(DeepLinkParser::GetAllParameters("myapp://o?a=1&"), Core::IndexOutOfRangeException);
    try {
        DeepLinkParser::GetAllParameters("myapp://o?a=1&a=2");
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: a");
    }
}

TEST(DeepLinkParser, ParameterValueMatchesTheNameLiterally) {
    struct Case {
        const char* link;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"myapp://o?userid=7&id=3", "id", "7"},  // the name only needs to be followed by '='
        {"myapp://o?a=1&b=", "b", ""},
        {"myapp://o?a=1&b=2", "a", "1"},
        {"myapp://o?x.y=5&xay=6", "x.y", "5"},  // no pattern syntax: '.' is a dot
        {"myapp://o?xay=6&x.y=5", "x.y", "5"},
        {"myapp://o?a(=1", "a(", "1"},  // would be a malformed pattern
        {"myapp://o?[a]=q", "[a]", "q"},
        {"myapp://o?a=1\n&a=2", "a", "2"},  // an inner line feed stops the first candidate
        {"myapp://o?a=1\n", "a", "1"},
        {"myapp://o?a=1", "", "1"},  // an empty name finds the first '='
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeepLinkParser::GetParameterValue(c.link, c.name), c.value) << c.link << " / " << c.name;
    }
}
