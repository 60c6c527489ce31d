// Remote values refused by the data assets go to the engine log, so a bad server answer is visible on devices.
#include "gameplay/RemoteValueLog.h"

#include <string>

#include "engine/loop/Debug.h"

void RemoteValueLog::Rejected(std::string_view asset, std::string_view field, std::string_view value,
                              std::string_view kept) {
    Engine::Debug::LogError("[" + std::string(asset) + "]: remote " + std::string(field) + " " + std::string(value) +
                            " cannot be used; keeping " + std::string(kept) + ".");
}
