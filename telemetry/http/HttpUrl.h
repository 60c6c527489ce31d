// How the client turns an endpoint, a url and parameters into the address a request is sent to.
#pragma once

#include <string>

#include "telemetry/http/HttpMaps.h"

namespace Modules::Http {

struct HttpUrl {
    // The endpoint with every trailing "/" removed.
    static std::string TrimEndpoint(std::string endpoint);
    // A url starting with "/" goes after the endpoint; any other is absolute and used as it is. An empty url
    // throws ArgumentException("The url must not be empty.", "url").
    static std::string Complete(const std::string& endpoint, const std::string& url);
    // The url with the parameters as a query, keys and values percent-encoded (RFC 3986 unreserved characters stay
    // as they are), joined by "&" after "?", or after "&" when the url already has a query; a fragment stays last.
    static std::string WithQuery(const std::string& url, const HttpParameters& parameters);
    static std::string PercentEncode(const std::string& text);
};

}  // namespace Modules::Http
