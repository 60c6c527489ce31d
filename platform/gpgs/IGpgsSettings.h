// What the Play Games module reads from its settings.
#pragma once

#include <string>

namespace Modules::Gpgs {

class IGpgsSettings {
public:
    virtual ~IGpgsSettings() = default;

    virtual bool IsGpgsEnabled() const = 0;
    virtual std::string AppId() const = 0;
    // The server client id a server authorisation code is requested for; empty for none.
    virtual std::string WebClientId() const = 0;
};

}  // namespace Modules::Gpgs
