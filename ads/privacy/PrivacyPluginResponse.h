// How the consent flow ended for the start-up queue.
#pragma once

namespace Modules::Privacy {

enum class PrivacyPluginResponse {
    None = 0,
    AppInitializationAvailable = 1,  // consent handling has ended; the application may start
};

}  // namespace Modules::Privacy
