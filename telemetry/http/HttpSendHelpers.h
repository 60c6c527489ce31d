// Small pieces the request kinds share around one send of an engine request.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"

namespace Modules::Http {

// Releases the engine request when the send ends, however it ends.
class DisposeWhenDone {
public:
    explicit DisposeWhenDone(std::shared_ptr<Engine::WebRequest> request) : request(std::move(request)) {}
    ~DisposeWhenDone() {
        if (request) request->Dispose();
    }
    DisposeWhenDone(const DisposeWhenDone&) = delete;
    DisposeWhenDone& operator=(const DisposeWhenDone&) = delete;

private:
    std::shared_ptr<Engine::WebRequest> request;
};

// The body kept by the request's download handler, or nothing when it has none.
inline std::optional<std::string> BodyText(const Engine::WebRequest& request) {
    if (Engine::DownloadHandler* handler = request.downloadHandler()) return handler->text();
    return std::nullopt;
}

}  // namespace Modules::Http
