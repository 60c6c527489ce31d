// The chaining helpers around clients, requests and responses; every "set" helper hands back what it was given.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "core/tasks/CancellationToken.h"
#include "telemetry/http/IHttpClient.h"
#include "telemetry/http/IHttpRequest.h"
#include "telemetry/http/IHttpResponse.h"

namespace Modules::Http {

namespace Detail {
inline std::optional<std::string> Lookup(const auto& map, const std::string& key) {
    const std::string* found = map.Find(key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}
inline const std::string& RequireKey(const std::optional<std::string>& key) {
    if (!key) throw Core::ArgumentNullException("key");
    return *key;
}
inline std::string QuotedTag(const std::optional<std::string>& eTag) { return "\"" + eTag.value_or("") + "\""; }
}  // namespace Detail

struct HttpOperationExtensions {
    template <class Operation>
    static auto SendAsync(const std::shared_ptr<Operation>& operation) {
        return operation->SendAsync(Core::CancellationToken::None);
    }
};

struct HttpRequestExtensions {
    // ArgumentNullException("key") for a null key, in every helper here.
    template <class Request>
    static std::optional<std::string> GetHeader(const std::shared_ptr<Request>& request,
                                                const std::optional<std::string>& key) {
        return Detail::Lookup(request->Headers(), Detail::RequireKey(key));
    }
    // A null value leaves the headers as they are. The header lands on the client, so later requests carry it.
    template <class Request>
    static std::shared_ptr<Request> SetHeader(std::shared_ptr<Request> request, const std::optional<std::string>& key,
                                              const std::optional<std::string>& value) {
        const std::string& name = Detail::RequireKey(key);
        if (value) request->Headers().Set(name, *value);
        return request;
    }
    template <class Request>
    static std::optional<std::string> GetParameter(const std::shared_ptr<Request>& request,
                                                   const std::optional<std::string>& key) {
        return Detail::Lookup(request->Parameters(), Detail::RequireKey(key));
    }
    template <class Request>
    static std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request,
                                                 const std::optional<std::string>& key,
                                                 const std::optional<std::string>& value) {
        const std::string& name = Detail::RequireKey(key);
        if (value) request->Parameters().Set(name, *value);
        return request;
    }
    template <class Request>
    static std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request,
                                                 const std::optional<std::string>& key, int value) {
        request->Parameters().Set(Detail::RequireKey(key), std::to_string(value));
        return request;
    }
    // Copies the client's "Authorization" header onto the request when it is not empty.
    template <class Request>
    static std::shared_ptr<Request> UseAuthorizationHeader(std::shared_ptr<Request> request) {
        std::optional<std::string> token = Detail::Lookup(request->HttpClient()->Headers(), "Authorization");
        if (token && !token->empty()) request->Headers().Set("Authorization", *token);
        return request;
    }
};

struct HttpClientExtensions {
    template <class Client>
    static std::optional<std::string> GetHeader(const std::shared_ptr<Client>& client, const std::string& key) {
        return Detail::Lookup(client->Headers(), key);
    }
    template <class Client>
    static std::shared_ptr<Client> SetHeader(std::shared_ptr<Client> client, const std::string& key,
                                             std::string value) {
        client->Headers().Set(key, std::move(value));
        return client;
    }
    // "Authorization" = "Basic " + the token as given (already encoded); it goes with every later request.
    template <class Client>
    static std::shared_ptr<Client> SetBasicAuthorizationToken(std::shared_ptr<Client> client,
                                                              const std::string& token) {
        return SetHeader(std::move(client), "Authorization", "Basic " + token);
    }
};

struct HttpResponseExtensions {
    template <class Response>
    static std::optional<std::string> GetHeader(const std::shared_ptr<Response>& response, const std::string& key) {
        return Detail::Lookup(response->Headers(), key);
    }
};

// "If-None-Match" = the tag in quote marks; a null tag gives two quote marks. It replaces a tag an earlier
// request left on the client.
struct HttpGetRequestExtensions {
    template <class Request>
    static std::shared_ptr<Request> IfNonMatch(std::shared_ptr<Request> request,
                                               const std::optional<std::string>& eTag) {
        request->Headers().Set("If-None-Match", Detail::QuotedTag(eTag));
        return request;
    }
};

struct HttpDownloadFileRequestExtensions {
    template <class Request>
    static std::shared_ptr<Request> IfNonMatch(std::shared_ptr<Request> request,
                                               const std::optional<std::string>& eTag) {
        return HttpGetRequestExtensions::IfNonMatch(std::move(request), eTag);
    }
};

}  // namespace Modules::Http
