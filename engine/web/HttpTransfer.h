// The http and https transfer of a web request, run on the request's worker thread.
#pragma once

#include <string>

#include "engine/web/WebTransfer.h"
#include "engine/web/WebTransferControl.h"

namespace Engine::Detail {

bool IsHttpUrl(const std::string& url);  // "http://" or "https://", any letter case

// One connection per request, closed when it ends; redirects are answers like any other. https checks the
// server's certificate and name against the system's trust store. Connect, socket, TLS and stop failures are
// connection errors with responseCode 0 unless a status line had arrived; a status of 400 or more is a protocol
// error whose body is still delivered.
WebTransferOutcome TransferHttp(const WebRequestSpec& spec, const WebBodySink& sink, WebTransferControl& control);

}  // namespace Engine::Detail
