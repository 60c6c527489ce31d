// The remote iOS version from which the tracking popup replaces the GDPR popup; nothing in this game reads the
// two flags.
#pragma once

#include <optional>
#include <string>

#include "core/types/TypeOf.h"
#include "framework/helpers/ExtendedVersion.h"
#include "telemetry/abtest/IAbTestData.h"

namespace Modules::Privacy {

class AbTestPopupData : public General::Abstraction::IAbTestData {
public:
    // Remote key "AttPopupTargetIosVersion", as text; text that is no version keeps the last good one.
    std::string TargetIosVersionText() const { return targetIosVersion.ToString(); }
    void SetTargetIosVersionText(std::string value) {
        if (auto version = General::ExtendedVersion::TryParseVersion(value)) targetIosVersion = *version;
    }
    // "1.0" until set.
    const General::ExtendedVersion& CurrentIosVersion() {
        if (!currentIosVersion) currentIosVersion = General::ExtendedVersion("1.0");
        return *currentIosVersion;
    }
    void SetCurrentIosVersion(General::ExtendedVersion value) { currentIosVersion = std::move(value); }

    bool IsShowAttPopup() { return CurrentIosVersion() >= targetIosVersion; }
    bool IsShowGdprPopup() { return CurrentIosVersion() < targetIosVersion; }

private:
    General::ExtendedVersion targetIosVersion{"14.5"};
    std::optional<General::ExtendedVersion> currentIosVersion;
};

BREWDOCK_CLASS(AbTestPopupData, "Modules.Privacy", "AbTestPopupData") {
    type.Implements<General::Abstraction::IAbTestData>().Constructor<>().Property(
        "AttPopupTargetIosVersion", &AbTestPopupData::TargetIosVersionText, &AbTestPopupData::SetTargetIosVersionText);
}

}  // namespace Modules::Privacy
