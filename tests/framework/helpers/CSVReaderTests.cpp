// The comma-separated grammar, rows, grids and the writers of the localisation tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/helpers/CSVReader.h"
#include "tests/support/TemporaryFolder.h"

using Modules::General::CSVReader;
using Fields = std::vector<std::string>;

namespace {

TEST(CSVReader, SplitCsvLineFollowsTheQuoteRule) {
    // A plain comma separates fields even between quotes, so \"y,z\" falls into two fields that
    // keep their quote marks. Only a comma written as \",\" stands for a comma in the text, and a
    // doubled quote stands for one quote. An empty line has no fields, while a trailing comma adds
    // an empty one.
    const struct {
        std::string line;
        Fields fields;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"x,\"y,z\"", {"x", "\"y", "z\""}},
        {"a\",\"b", {"a,b"}},
        {",a", {"", "a"}},
        {"", {}},
        {"say \"\"hi\"\"", {"say \"hi\""}},
        {"a,b,", {"a", "b", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.fields) << c.line;
}

TEST(CSVReader, JsonEscapedByTheWriterReadsBackAsOneField) {
    const std::string json = "{\"a\":1,\"b\":[2,3]}";
    // The writer doubles each quote and puts quotes around each comma. Where a comma meets a
    // quote, as before the b, three quotes follow the comma: one closes the comma's form and two
    // stand for the quote.
    const std::string escaped = CSVReader::GetJsonStringWithCsvFormat(json);
    EXPECT_EQ(escaped, "{\"\"a\"\":1\",\"\"\"b\"\":[2\",\"3]}");
    EXPECT_EQ(CSVReader::SplitCsvLine(escaped), Fields{json});
    EXPECT_EQ(CSVReader::SplitCsvLine("key," + escaped), (Fields{"key", json}));
}

TEST(CSVReader, RowsDropCommentLinesAndKeepEmptyOnes) {
    // Rows are split at the line feed alone, so the carriage return stays at the end of the first
    // row.
    EXPECT_EQ(CSVReader::SplitCsvGridByRows("a\r\n[@comment] note\n\nb"), (Fields{"a\r", "", "b"}));
    // The marker drops its whole line wherever it stands, including the text in front of it.
    EXPECT_EQ(CSVReader::SplitCsvGridByRows("x,y [@comment]"), Fields{});
}

TEST(CSVReader, GridHasAnExtraColumnAndRowOfNone) {
    // The first index is the column and the second the row. The comment line leaves no gap, so k2
    // is in row 1.
    const auto grid = CSVReader::SplitCsvGrid("k1,v1\nskip [@comment]\nk2,v2,extra");
    ASSERT_EQ(grid.size(), 4u);     // widest row 3, plus one
    ASSERT_EQ(grid[0].size(), 3u);  // 2 data rows plus the empty last row
    EXPECT_EQ(grid[0][0], "k1");
    EXPECT_EQ(grid[1][0], "v1");
    // The first row has only two fields, so its third cell holds no value, which is different from
    // an empty string.
    EXPECT_FALSE(grid[2][0].has_value());
    EXPECT_EQ(grid[2][1], "extra");
    EXPECT_FALSE(grid[0][2].has_value());
    EXPECT_FALSE(grid[3][1].has_value());
    // The output is not checked; the call shows that printing copes with cells that hold no value.
    CSVReader::DebugOutputGrid(grid);
}

class CSVReaderFiles : public ::testing::Test {
protected:
    // Binary mode keeps the line endings as they are on disk, so the comparison sees exactly what
    // was written.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    TestSupport::TemporaryFolder folder{"csvreader"};
    // Refers into folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const std::filesystem::path& directory = folder.path();
};

TEST_F(CSVReaderFiles, SaveCsvTruncatesAndWritesEntriesInOrder) {
    const auto path = (directory / "keys.csv").string();
    CSVReader::SaveCSV({{"old", "x"}}, path);
    CSVReader::SaveCSV({{"b", "2"}, {"a", "1,5"}}, path);
    // The entries keep the order given, b before a, and nothing is left of the first save. SaveCSV
    // writes the value 1,5 without escaping its comma, so that line reads back as three fields.
    EXPECT_EQ(Read(path), "b,2\na,1,5\n");
}

TEST_F(CSVReaderFiles, SaveCsvLetsFileErrorsReachTheCaller) {
    // The folder named missing does not exist, so the file cannot be opened; SaveCSV does not
    // create it.
    EXPECT_THROW(CSVReader::SaveCSV({{"a", "1"}}, (directory / "missing" / "keys.csv").string()),
                 std::ios_base::failure);
}

}  // namespace
