// Address building: every parameter byte outside the unreserved set is escaped, so no value can add a parameter.
#include "telemetry/http/HttpUrl.h"

#include "core/errors/Exception.h"

namespace Modules::Http {

namespace {
// Joins endpoint, url and parameters into one address by plain text work, without checking that
// the result is a valid url. Complete expects an endpoint that TrimEndpoint has already shortened,
// or a url starting with a slash would give a double one. WithQuery escapes keys and values but
// leaves the given url untouched.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string HttpUrl::TrimEndpoint(std::string endpoint) {
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    return endpoint;
}

std::string HttpUrl::Complete(const std::string& endpoint, const std::string& url) {
    if (url.empty()) throw Core::ArgumentException("The url must not be empty.", "url");
    return url.front() == '/' ? endpoint + url : url;
}

std::string HttpUrl::WithQuery(const std::string& url, const HttpParameters& parameters) {
    if (parameters.Empty()) return url;
    size_t hash = url.find('#');
    // Cutting the fragment off first keeps a question mark inside it from counting as a query. For
    // example, /a?x=1#top with k = "a b" becomes /a?x=1&k=a%20b#top.
    std::string address = url.substr(0, hash);
    std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
    if (address.find('?') == std::string::npos)
        address += '?';
    else if (address.back() != '?' && address.back() != '&')
        address += '&';
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) address += '&';
        first = false;
        address += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return address + fragment;
}

std::string HttpUrl::PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned, because a negative char would index outside kHex; byte 0xC3 gives 12 and 3, so
    // %C3.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0xF]);
        }
    }
    return encoded;
}

}  // namespace Modules::Http
