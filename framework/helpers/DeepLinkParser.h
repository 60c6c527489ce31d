// Takes apart deep links of the form scheme://host/path/segments?name=value&name=value.
//
// Hand-written scanners with the exact matching rules of the link patterns they stand for: a match may begin
// anywhere in the link, '.' never crosses a line feed and "end" is the end of the text or a final line feed.
// Word characters are ASCII letters, digits and '_', plus every non-ASCII byte (letters of other scripts).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser {

// The text right after the first word character followed by '/', up to the first '?' or the end: "path/to" in
// "myapp://host/path/to?x=1", "" in "myapp://open?x=1" (the host is not followed by '/').
std::string GetPathChunk(std::string_view deepLink);
std::string GetFullPath(std::string_view deepLink);
// The path chunk split at every '/' (empty pieces kept); none for an empty chunk.
std::optional<std::vector<std::string>> GetSplittedPath(std::string_view deepLink);
// Everything after the first '?' (a later '?' included); "" when there is none.
std::string GetParametersChunk(std::string_view deepLink);
// name -> value of every '&'-separated piece of the parameters chunk (a piece's text after a second '=' is
// dropped); none for an empty chunk. A piece without '=' throws IndexOutOfRangeException; a repeated name throws
// ArgumentException "An item with the same key has already been added. Key: <name>".
std::optional<std::map<std::string, std::string>> GetAllParameters(std::string_view deepLink);
// The text after the first occurrence of parameterName + "=" anywhere in the link, up to the next '&' or the end;
// "" when absent. The name is matched literally, and may end another name: "id" also finds "userid=7".
std::string GetParameterValue(std::string_view deepLink, std::string_view parameterName);

}  // namespace GeneralPlugin::Runtime::Scripts::HelperClasses::DeepLinkParser
