// Common line beginnings and path comparisons.
#include "game/presentation/StringUtils.h"

#include <filesystem>

#include "game/presentation/CommonUtils.h"

namespace StringUtils {

namespace {

// Finds what lines of text have in common at their start and sorts files by where their folders
// stand to a given one. The line functions build on each other: the cut uses the common beginning,
// which is grown one character at a time with IsLinesHasChar. The path functions split text into
// parts at the separators and compare the lists of parts, so doubled or trailing separators make
// no difference.
bool IsSeparator(char c) { return c == '/' || c == static_cast<char>(std::filesystem::path::preferred_separator); }

}  // namespace

bool IsLinesHasChar(const std::vector<std::string>& lines, char c, int index) {
    for (const auto& line : lines) {
        if (index < 0 || static_cast<int>(line.size()) <= index || line[static_cast<size_t>(index)] != c) {
            return false;
        }
    }
    return true;
}

std::string FindCommonLinesStarting(const std::vector<std::string>& lines, std::string_view lastRequiredChars) {
    if (lines.empty()) return {};
    const std::string& first = lines.front();
    // Grows until some line ends or differs. For a/b/c1 and a/b/c2 it stops at 5, and with "/"
    // required the last one is at 3, so the result is the first 4 characters, "a/b/".
    size_t shared = 0;
    while (shared < first.size() && IsLinesHasChar(lines, first[shared], static_cast<int>(shared))) ++shared;
    const std::string_view prefix(first.data(), shared);
    std::string_view::size_type last = std::string_view::npos;
    for (char required : lastRequiredChars) {
        const auto at = prefix.rfind(required);
        // The latest position among the required characters wins, whatever their order in the
        // argument.
        if (at != std::string_view::npos && (last == std::string_view::npos || at > last)) last = at;
    }
    return last == std::string_view::npos ? std::string() : first.substr(0, last + 1);
}

std::vector<std::string> CutCommonStartingLines(const std::vector<std::string>& lines, std::string& commonLinesPart,
                                                std::string_view lastRequiredChars) {
    commonLinesPart = FindCommonLinesStarting(lines, lastRequiredChars);
    if (commonLinesPart.empty()) return lines;
    std::vector<std::string> cut;
    cut.reserve(lines.size());
    // Every line has the common part, so substr cannot run past its end. A line equal to that part
    // stays as an empty text, which keeps the indices in step with the input.
    for (const auto& line : lines) cut.push_back(line.substr(commonLinesPart.size()));
    return cut;
}

std::vector<std::string> SeparatePath(const std::string& fullPath, bool removeFileName) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : fullPath) {
        if (!IsSeparator(c)) {
            part += c;
            continue;
        }
        if (!part.empty()) parts.push_back(std::move(part));
        // A string that was moved from has unspecified content, so it is cleared before the next
        // part is collected.
        part.clear();
    }
    // The last part has no separator after it and is added here.
    if (!part.empty()) parts.push_back(std::move(part));
    if (removeFileName && !parts.empty()) parts.pop_back();
    return parts;
}

void SeparateParentChildPaths(const std::string& currentDirectory, const std::vector<std::string>& allFiles,
                              std::vector<std::string>& children, std::vector<std::string>& parents,
                              std::vector<std::string>& externals, std::optional<std::string>& ownFile,
                              std::optional<std::string>& nearestParentFile) {
    // The outputs are emptied before allFiles is read, so allFiles must not be one of these lists.
    children.clear();
    parents.clear();
    externals.clear();
    ownFile.reset();
    nearestParentFile.reset();
    const auto directory = SeparatePath(currentDirectory, false);
    for (const auto& file : allFiles) {
        // The file name is left out so that folders are compared with folders. For the directory
        // a/b, the file a/b/c/f is a child, a/f a parent, a/b/f its own file and x/f an external.
        switch (CommonUtils::GetListsElementsEntry(directory, SeparatePath(file, true))) {
            case CommonUtils::ElementsEntry::None:
                externals.push_back(file);
                break;
            case CommonUtils::ElementsEntry::FirstIsAPartOfSecond:
                children.push_back(file);
                break;
            case CommonUtils::ElementsEntry::SecondIsAPartOfFirst:
                parents.push_back(file);
                if (!nearestParentFile || file.size() < nearestParentFile->size()) nearestParentFile = file;
                break;
            case CommonUtils::ElementsEntry::Equals:
                ownFile = file;
                break;
        }
    }
}

}  // namespace StringUtils
