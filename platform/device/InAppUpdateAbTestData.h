// The remote switches of the update prompt, filled by the A/B-test service by property name.
#pragma once

#include <optional>
#include <string>

#include "core/types/Object.h"
#include "core/types/TypeOf.h"
#include "telemetry/abtest/IAbTestData.h"

namespace Modules::General {

class InAppUpdateAbTestData : public Abstraction::IAbTestData {
public:
    bool IsSoftUpdateEnabled = false;
    // The lowest version the player must run (major.minor[.build[.revision]]); nothing: no forced update.
    std::optional<std::string> ForcedUpdateVersion;

    // The reflected form of ForcedUpdateVersion: absent for none, else a boxed string (a value of another type
    // counts as none).
    Core::Object ForcedUpdateVersionValue() const {
        return ForcedUpdateVersion ? Core::Object::Box(*ForcedUpdateVersion) : Core::Object();
    }
    void SetForcedUpdateVersionValue(Core::Object value) {
        ForcedUpdateVersion =
            value.Is<std::string>() ? std::optional<std::string>(value.Unbox<std::string>()) : std::nullopt;
    }
    bool IsSoftUpdateEnabledValue() const { return IsSoftUpdateEnabled; }
    void SetIsSoftUpdateEnabledValue(bool value) { IsSoftUpdateEnabled = value; }
};

BREWDOCK_CLASS(InAppUpdateAbTestData, "Modules.General", "InAppUpdateAbTestData") {
    type.Implements<Abstraction::IAbTestData>()
        .Constructor<>()
        .Property("IsSoftUpdateEnabled", &InAppUpdateAbTestData::IsSoftUpdateEnabledValue,
                  &InAppUpdateAbTestData::SetIsSoftUpdateEnabledValue)
        .Property("ForcedUpdateVersion", &InAppUpdateAbTestData::ForcedUpdateVersionValue,
                  &InAppUpdateAbTestData::SetForcedUpdateVersionValue);
}

}  // namespace Modules::General
