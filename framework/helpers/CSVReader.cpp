// The framework's comma-separated format: splitting, grids and the editor-side writers.
#include "framework/helpers/CSVReader.h"

#include <algorithm>
#include <fstream>

#include "framework/helpers/CustomDebug.h"

namespace Modules::General {

namespace {

// Splits CSV text into rows, fields and a padded grid, and writes key,value lines. Quotes do not
// enclose a field here: a comma inside a value is written as "," and a quote is doubled, which
// GetJsonStringWithCsvFormat produces and SplitCsvLine undoes. The writers escape nothing, so
// values must arrive already in that form.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Skips what was just inserted; otherwise turning one quote into two would match its own
        // output and never end.
        position += to.size();
    }
    return text;
}

void EnsureOpen(std::ofstream& file, const std::string& path) {
    if (!file) throw std::ios_base::failure("Could not open file '" + path + "'.");
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(const std::string& text) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The key drops a row wherever it stands in the line, not only at the start.
        if (line.find(COMMENT_KEY) == std::string::npos) rows.push_back(std::move(line));
        if (end == std::string::npos) return rows;
        start = end + 1;
    }
}

std::vector<std::string> CSVReader::SplitCsvLine(const std::string& rawLine) {
    std::vector<std::string> fields;
    if (rawLine.empty()) return fields;
    const std::string line = ReplaceAll(rawLine, "\"\"", "\"");
    size_t fieldStart = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // A comma right after a quote belongs to the value: a,b","c is cut only at its first
        // comma, and the last loop turns b","c into b,c.
        if (line[i] != ',' || (i > 0 && line[i - 1] == '"')) continue;
        fields.push_back(line.substr(fieldStart, i - fieldStart));
        fieldStart = i + 1;
    }
    fields.push_back(line.substr(fieldStart));
    for (auto& field : fields) field = ReplaceAll(field, "\",\"", ",");
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(const std::string& text) {
    const auto rows = SplitCsvGridByRows(text);
    std::vector<std::vector<std::string>> split;
    size_t width = 0;
    for (const auto& row : rows) {
        split.push_back(SplitCsvLine(row));
        width = std::max(width, split.back().size());
    }
    // Indexed by column, then row, with a spare column and row of nullopt at the ends. Rows "a,b"
    // and "c" give 3 by 3 cells, and grid[1][1] stays unset because the second row is short.
    Grid grid(width + 1, std::vector<std::optional<std::string>>(rows.size() + 1));
    for (size_t r = 0; r < split.size(); ++r)
        for (size_t c = 0; c < split[r].size(); ++c) grid[c][r] = split[r][c];
    return grid;
}

std::string CSVReader::GetJsonStringWithCsvFormat(const std::string& json) {
    // Quotes go first, because the replacement for commas brings in quotes that must not be
    // doubled.
    return ReplaceAll(ReplaceAll(json, "\"", "\"\""), ",", "\",\"");
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
    if (grid.empty()) return;
    const size_t columns = grid.size();
    const size_t rows = grid[0].size();
    // Stops before the spare row that SplitCsvGrid adds.
    for (size_t r = 0; r + 1 < rows; ++r) {
        if (!grid[0][r] || grid[0][r]->empty()) continue;
        std::string text;
        for (size_t c = 0; c + 1 < columns; ++c) text += grid[c][r].value_or("") + ", ";
        CustomDebug::Log(text);
    }
}

void CSVReader::SaveCSV(const OrderedDictionary<std::string, std::string>& keysData, const std::string& path) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    EnsureOpen(file, path);
    for (const auto& [key, value] : keysData) file << key << ',' << value << '\n';
    // Flushed here because the destructor would close the file without reporting a failed write.
    if (!file.flush()) throw std::ios_base::failure("Could not write file '" + path + "'.");
}

void CSVReader::SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName) {
    const std::string path = "Assets/Resources/Texts/" + fileName + ".csv";
    // Opened for appending, so a key saved twice stands in the file twice.
    std::ofstream file(path, std::ios::out | std::ios::app | std::ios::binary);
    EnsureOpen(file, path);
    file << key << ',' << value << '\n';
    if (!file.flush()) throw std::ios_base::failure("Could not write file '" + path + "'.");
}

}  // namespace Modules::General
