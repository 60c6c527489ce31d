// Deep-link scanning without regular expressions: each function tries start positions left to right and takes
// the first that matches, as a pattern search would.
#include "framework/helpers/DeepLinkParser.h"

#include <cstddef>

#include "core/errors/DuplicateKeyError.h"
#include "core/errors/Exception.h"

namespace GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsWordChar(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '_' || byte >= 0x80;
}

// From start, the shortest run of non-line-feed characters that is followed by one of the stop characters or by
// the end (the end of the text, or a line feed that is the last character). npos when a line feed comes first.
std::size_t ScanToStopOrEnd(std::string_view text, std::size_t start, char stop) {
    for (std::size_t q = start; q <= text.size(); ++q) {
        if (q == text.size()) return q;
        if (text[q] == stop) return q;
        if (text[q] == '\n') return q == text.size() - 1 ? q : npos;
    }
    return npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == npos ? npos : at - start));
        if (at == npos) return pieces;
        start = at + 1;
    }
}

}  // namespace

std::string GetPathChunk(std::string_view deepLink) {
    for (std::size_t p = 2; p <= deepLink.size(); ++p) {
        if (!IsWordChar(deepLink[p - 2]) || deepLink[p - 1] != '/') continue;
        const std::size_t end = ScanToStopOrEnd(deepLink, p, '?');
        if (end != npos) return std::string(deepLink.substr(p, end - p));
    }
    return "";
}

std::string GetFullPath(std::string_view deepLink) { return GetPathChunk(deepLink); }

std::optional<std::vector<std::string>> GetSplittedPath(std::string_view deepLink) {
    const std::string chunk = GetPathChunk(deepLink);
    if (chunk.empty()) return std::nullopt;
    return Split(chunk, '/');
}

std::string GetParametersChunk(std::string_view deepLink) {
    const std::size_t question = deepLink.find('?');
    if (question == npos) return "";
    const std::size_t start = question + 1;
    const std::size_t lineFeed = deepLink.find('\n', start);
    return std::string(deepLink.substr(start, lineFeed == npos ? npos : lineFeed - start));
}

std::optional<std::map<std::string, std::string>> GetAllParameters(std::string_view deepLink) {
    const std::string chunk = GetParametersChunk(deepLink);
    if (chunk.empty()) return std::nullopt;
    std::map<std::string, std::string> parameters;
    for (const std::string& piece : Split(chunk, '&')) {
        const std::vector<std::string> nameAndValue = Split(piece, '=');
        if (nameAndValue.size() < 2) throw Core::IndexOutOfRangeException();
        if (!parameters.emplace(nameAndValue[0], nameAndValue[1]).second) {
            throw Core::DuplicateKeyError(nameAndValue[0]);
        }
    }
    return parameters;
}

std::string GetParameterValue(std::string_view deepLink, std::string_view parameterName) {
    const std::string marker = std::string(parameterName) + "=";
    std::size_t from = 0;
    while (true) {
        const std::size_t at = deepLink.find(marker, from);
        if (at == npos) return "";
        const std::size_t start = at + marker.size();
        const std::size_t end = ScanToStopOrEnd(deepLink, start, '&');
        if (end != npos) return std::string(deepLink.substr(start, end - start));
        from = at + 1;
    }
}

}  // namespace GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser
