// Text helpers over lists of lines and file paths: common beginnings and how files stand to a folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StringUtils {

// The first line's beginning that every line shares, cut after the last of lastRequiredChars it holds; "" for no
// lines or when none of those characters is in the shared beginning. For a/b/c1 and a/b/c2 with "/": "a/b/".
std::string FindCommonLinesStarting(const std::vector<std::string>& lines, std::string_view lastRequiredChars);
// Every line is longer than index and has c there (true for no lines).
bool IsLinesHasChar(const std::vector<std::string>& lines, char c, int index);
// The lines without their common beginning (FindCommonLinesStarting, returned in commonLinesPart); a copy of the
// lines when there is none.
std::vector<std::string> CutCommonStartingLines(const std::vector<std::string>& lines, std::string& commonLinesPart,
                                                std::string_view lastRequiredChars);

// The path's parts between the platform's directory separators, empty parts dropped; with removeFileName the last
// part goes too.
std::vector<std::string> SeparatePath(const std::string& fullPath, bool removeFileName);

// Where each file stands to the current directory, by its folders: below it (children), in a folder above it
// (parents; nearestParentFile is the one with the shortest path, the first of equals), elsewhere (externals), or
// in it (ownFile, the last such). The lists are new; both files start as none.
void SeparateParentChildPaths(const std::string& currentDirectory, const std::vector<std::string>& allFiles,
                              std::vector<std::string>& children, std::vector<std::string>& parents,
                              std::vector<std::string>& externals, std::optional<std::string>& ownFile,
                              std::optional<std::string>& nearestParentFile);

}  // namespace StringUtils
