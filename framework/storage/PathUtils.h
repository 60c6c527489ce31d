// Path-string operations over the streaming assets and the data directory; pure text except the pattern search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Modules::General {

class PathUtils {
public:
    PathUtils() = delete;

    static constexpr std::string_view CSV_EXTENSION = "csv";
    static constexpr std::string_view PNG_EXTENSION = "png";
    static constexpr std::string_view CAF_EXTENSION = "caf";
    static constexpr char CHAR_DOT = '.';
    static constexpr std::string_view WWW_FILE_PREFIX = "file://";
    static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
    static constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
    static constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
    static constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";
    // The platform's directory separator.
    static constexpr char DIRECTORY_SEPARATOR = '/';

    enum class PathPatternType { File = 1, Directory = 2 };

    // The engine's streaming-assets path.
    static std::string GetDataRoot();
    // The streaming-assets path joined with fileName, then ".extension" when an extension is given.
    static std::string GetStreamingAssetsFile(std::string_view fileName,
                                              std::optional<std::string_view> extension = std::nullopt);
    static std::string GetStreamingAssetsCsv(std::string_view fileName);
    static std::string GetStreamingAssetsPng(std::string_view fileName);
    static std::string GetStreamingAssetsCaf(std::string_view fileName);

    // component alone when it is rooted or path is empty; path alone when component is empty; else one separator
    // between them (none added when path already ends in one).
    static std::string AppendPathComponent(std::string_view path, std::string_view component);
    static std::string AppendPathExtension(std::string_view path, std::string_view extension);
    // Unchanged when the prefix occurs anywhere in text.
    static std::string AppendWwwFilePrefix(std::string_view text);
    static std::string AppendWwwJarPrefix(std::string_view text);
    // The text before the last separator, a trailing one ignored; "" when that separator is the first character
    // or there is none ("a/b/c" -> "a/b", "a/b/" -> "a", "/a" -> "", "a" -> "").
    static std::string RemoveLastPathComponent(std::string_view path);
    // The same rule with '.': "dir/file.png" -> "dir/file", "file" -> "" (not "file"), "dir.old/file" -> "dir".
    static std::string RemovePathExtension(std::string_view path);
    // text between two double quotes.
    static std::string ShellString(std::string_view text);
    // Split at '/' and '\', empty parts dropped, rejoined with the directory separator (a leading one is lost).
    static std::string ValidatePathSeparators(std::string_view path);

    // Editor tooling: the first file or directory below the application's data directory that the pattern
    // names by its trailing components ('*' and '?' allowed in the last one); "" when none. Entries are visited
    // in sorted order, so "the first" is the same on every machine.
    static std::string FindPathByPattern(std::string_view pattern, PathPatternType type);
    // An empty pattern matches; otherwise the directory's own name must equal the pattern's last part, its
    // parent's name the part before, and so on (exact, case-sensitive).
    static bool IsDirectoryInDirectoriesPattern(std::string_view directory, std::string_view pattern);

private:
    static std::string RemoveAfterLast(std::string_view path, char mark);
};

}  // namespace Modules::General
