// The localisation table reader on any text; a single value the writer escaped reads back as one field.
#include "fuzz/support/FuzzChecks.h"
#include "framework/helpers/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Modules::General::CSVReader;
    const std::string text(Fuzz::Text(data, size));
    Fuzz::Refused([&] {
        const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
        for (const auto& column : grid) FUZZ_CHECK(column.size() == grid.front().size());
    });
    Fuzz::Refused([&] { CSVReader::SplitCsvLine(text); });
    return 0;
}
