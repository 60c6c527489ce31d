// Splitting a page message into its scheme, path and arguments.
#include "engine/webview/WebViewMessage.h"

namespace Engine {

WebViewMessage WebViewMessage::Parse(const std::string& raw) {
    WebViewMessage message;
    message.RawMessage = raw;
    std::string rest = raw;
    if (const size_t scheme = rest.find("://"); scheme != std::string::npos) {
        message.Scheme = rest.substr(0, scheme);
        rest = rest.substr(scheme + 3);
    }
    const size_t query = rest.find('?');
    message.Path = rest.substr(0, query);
    if (query == std::string::npos) return message;
    std::string args = rest.substr(query + 1);
    size_t start = 0;
    while (start <= args.size()) {
        // Without a further '&' the end becomes args.size(), so start then passes it and the loop
        // stops.
        const size_t end = std::min(args.find('&', start), args.size());
        const std::string pair = args.substr(start, end - start);
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            // Only the first '=' splits, so "a=b=c" gives "b=c"; a repeated key keeps its last
            // value.
            message.Args[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return message;
}

}  // namespace Engine
