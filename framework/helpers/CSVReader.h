// Reader and writer of the framework's own comma-separated format for localisation key tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/helpers/OrderedDictionary.h"

namespace Modules::General {

// A comma counts as a separator unless a double quote stands just before it; the writer escapes a value's commas
// as quote-comma-quote so the reader keeps it in one field.
class CSVReader {
public:
    CSVReader() = delete;

    static constexpr const char* COMMENT_KEY = "[@comment]";

    // Indexed [column][row]; an empty optional is an empty (none) cell.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;

    // Lines split at "\n" (a "\r" stays on its line); lines containing COMMENT_KEY are dropped, empty ones kept.
    static std::vector<std::string> SplitCsvGridByRows(const std::string& text);
    // "" becomes ", then separators split; fields keep their quotes and quote-comma-quote becomes a comma.
    // An empty line gives no fields; a trailing separator gives an empty last field.
    static std::vector<std::string> SplitCsvLine(const std::string& line);
    // (widest row + 1) columns by (rows + 1) rows; cells past a row's fields and the last column / row are none.
    static Grid SplitCsvGrid(const std::string& text);
    // Doubles every quote, then turns every comma into quote-comma-quote.
    static std::string GetJsonStringWithCsvFormat(const std::string& json);
    // Logs the filled rows through CustomDebug (silent in the shipped build).
    static void DebugOutputGrid(const Grid& grid);

    // Editor tooling; file errors reach the caller (std::ios_base::failure). Keys and values are not escaped.
    static void SaveCSV(const OrderedDictionary<std::string, std::string>& keysData,
                        const std::string& path = "Assets/Resources/Texts/Localisation/KeysData.csv");
    static void SaveLineToCSV(const std::string& key, const std::string& value, const std::string& fileName);
};

}  // namespace Modules::General
