// Path-string operations; the only file-system access is the editor's pattern search.
#include "framework/storage/PathUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/loop/Application.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::General {

namespace {

// Joins, trims and splits path strings, and finds files or directories below the application's
// data directory by pattern. The string operations build new strings without checking that a path
// exists. The search first normalizes its pattern, then lists entries whose own name fits the last
// component, and finally keeps those whose directories fit the rest. Both slash kinds count as
// separators when splitting, while joined results use DIRECTORY_SEPARATOR.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Empty parts are never stored, so "/a//b\c/" gives a, b, c, and a path made only of separators
// gives an empty list.
std::vector<std::string> SplitParts(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!current.empty()) parts.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is collected.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

// '*' any run of characters, '?' any one character, as the file system's search patterns.
bool WildcardMatch(std::string_view text, std::string_view pattern) {
    // Greedy matching that remembers only the latest '*'. For "abab" against "a*b", the star first
    // takes nothing and b matches at index 1, but text remains. The star then widens to "b" and
    // next to "ba", after which the final b matches at index 3.
    std::size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            // A mismatch after a star lets that star swallow one more character and retries the
            // pattern just behind it.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may match nothing, but any other leftover pattern character means the text
    // was too short.
    return p == pattern.size();
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSeparator(text[begin])) ++begin;
    while (end > begin && IsSeparator(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// Walks the tree recursively and compares the pattern with each entry's own name, not its path.
// Errors are not thrown: a root that can't be opened gives an empty list, and a failed step ends
// the walk with what was found so far.
std::vector<std::filesystem::path> ListBelow(const std::filesystem::path& root, bool directories,
                                             std::string_view namePattern) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root, error), end;
    for (; !error && it != end; it.increment(error)) {
        const bool isDirectory = it->is_directory(error);
        // Whatever is not a directory counts as a file here.
        if (isDirectory != directories) continue;
        if (WildcardMatch(it->path().filename().string(), namePattern)) found.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting makes the first hit repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::string PathUtils::GetDataRoot() { return Engine::Application::streamingAssetsPath(); }

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension) {
    // A fileName starting with '/' counts as rooted and replaces the streaming-assets path instead
    // of being joined to it.
    std::string path = AppendPathComponent(Engine::Application::streamingAssetsPath(), fileName);
    if (extension) path = AppendPathExtension(path, *extension);
    return path;
}

// Pass the name without its extension: "a" ends in "a.csv", while "a.csv" would end in
// "a.csv.csv".
std::string PathUtils::GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}
std::string PathUtils::GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}
std::string PathUtils::GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string PathUtils::AppendPathComponent(std::string_view path, std::string_view component) {
    if (component.empty()) return std::string(path);
    // Only a leading '/' makes the component rooted; one starting with a backslash is joined like
    // any other.
    if (path.empty() || component.front() == DIRECTORY_SEPARATOR) return std::string(component);
    std::string joined(path);
    if (!IsSeparator(joined.back())) joined += DIRECTORY_SEPARATOR;
    joined += component;
    return joined;
}

// The dot is always added, so the extension is given without one: "a" and "png" give "a.png".
std::string PathUtils::AppendPathExtension(std::string_view path, std::string_view extension) {
    std::string joined(path);
    joined += CHAR_DOT;
    joined += extension;
    return joined;
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view text) {
    if (text.find(WWW_FILE_PREFIX) != std::string_view::npos) return std::string(text);
    return std::string(WWW_FILE_PREFIX) + std::string(text);
}

std::string PathUtils::AppendWwwJarPrefix(std::string_view text) {
    if (text.find(WWW_JAR_PREFIX) != std::string_view::npos) return std::string(text);
    return std::string(WWW_JAR_PREFIX) + std::string(text);
}

std::string PathUtils::RemoveAfterLast(std::string_view path, char mark) {
    if (path.size() <= 1) return "";
    // Starting at the second-last character skips a trailing mark: in "a/b/" the search begins at
    // index 2 and finds index 1, giving "a". The size check above keeps this subtraction from
    // wrapping around.
    const std::size_t found = path.rfind(mark, path.size() - 2);
    if (found == std::string_view::npos || found == 0) return "";
    return std::string(path.substr(0, found));
}

std::string PathUtils::RemoveLastPathComponent(std::string_view path) {
    return RemoveAfterLast(path, DIRECTORY_SEPARATOR);
}

std::string PathUtils::RemovePathExtension(std::string_view path) { return RemoveAfterLast(path, CHAR_DOT); }

std::string PathUtils::ShellString(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PathUtils::ValidatePathSeparators(std::string_view path) {
    std::string joined;
    for (const std::string& part : SplitParts(path)) {
        if (!joined.empty()) joined += DIRECTORY_SEPARATOR;
        joined += part;
    }
    return joined;
}

// Returns the first hit in sorted order as an absolute path. An empty pattern, an unknown type or
// no hit gives "". Several hits only cause a warning.
std::string PathUtils::FindPathByPattern(std::string_view pattern, PathPatternType type) {
    const std::string normalized = Trim(ValidatePathSeparators(pattern));
    if (normalized.empty()) return "";
    const std::filesystem::path root(Engine::Application::dataPath());

    std::vector<std::filesystem::path> kept;
    if (type == PathPatternType::Directory) {
        const std::size_t last = normalized.rfind(DIRECTORY_SEPARATOR);
        const std::string name = last == std::string::npos ? normalized : normalized.substr(last + 1);
        // For "Plugins/Android", this lists the directories named Android and keeps those whose
        // parent is named Plugins.
        for (const auto& directory : ListBelow(root, true, name)) {
            if (IsDirectoryInDirectoriesPattern(directory.string(), normalized)) kept.push_back(directory);
        }
    } else if (type == PathPatternType::File) {
        const std::size_t last = normalized.rfind(DIRECTORY_SEPARATOR);
        std::string filePattern = normalized;
        std::string directoryPattern;
        if (last != std::string::npos) {
            filePattern = normalized.substr(last + 1);
            if (last > 0) directoryPattern = normalized.substr(0, last);
        }
        for (const auto& file : ListBelow(root, false, filePattern)) {
            if (IsDirectoryInDirectoriesPattern(file.parent_path().string(), directoryPattern)) kept.push_back(file);
        }
    } else {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return "";
    }

    if (kept.empty()) return "";
    if (kept.size() > 1) {
        CustomDebug::LogWarning("Found multiple paths with pattern: " + std::string(pattern) +
                                ". It may leads to inconsistent results!");
    }
    std::error_code error;
    const auto full = std::filesystem::absolute(kept.front(), error);
    // If the path can't be made absolute, it is returned as found.
    return error ? kept.front().string() : full.string();
}

// Compares from the end backwards: "/x/a/b" fits "a/b" because b equals b and then a equals a, and
// x is never looked at.
bool PathUtils::IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern) {
    if (pattern.empty()) return true;
    std::vector<std::string> parts;
    std::string current;
    for (char c : pattern) {
        if (c == DIRECTORY_SEPARATOR) {
            parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // Unlike SplitParts, this split keeps empty parts. A pattern ending in a separator therefore
    // gets an empty last part, which no directory name equals.
    parts.push_back(std::move(current));

    std::filesystem::path at(directory);
    // "a/b/" has an empty filename, so it is reduced to "a/b" first. The root is its own parent,
    // and the last test keeps the loop from running forever there.
    while (!at.empty() && at.filename().empty() && at.has_parent_path() && at != at.parent_path()) {
        at = at.parent_path();  // a trailing separator names the same directory
    }
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        // The directory ran out of names before the pattern did, so a pattern deeper than the path
        // never fits.
        if (at.empty() || at.filename().empty()) return false;
        if (at.filename().string() != *part) return false;
        at = at.parent_path();
    }
    return true;
}

}  // namespace Modules::General
