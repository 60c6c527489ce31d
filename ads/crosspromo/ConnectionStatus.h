// The cross-promotion client's connection state.
#pragma once

namespace CrossPromo::ApiClient {

enum class ConnectionStatus { Disconnected = 0, Connecting = 1, Connected = 2, Disconnecting = 3 };

}  // namespace CrossPromo::ApiClient
