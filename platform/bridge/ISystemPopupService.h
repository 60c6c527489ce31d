// The native system dialogs of the platform, as the framework's popup service offers them to other services.
#pragma once

#include <string>

#include "core/events/Delegate.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

// A contract for showing native dialogs, with no behaviour of its own. The dialog without buttons
// takes no callback and is taken down through its own hide method, while the others are given
// delegates for their buttons.
class ISystemPopupService {
public:
    using Callback = Core::Delegate<void()>;

    virtual ~ISystemPopupService() = default;

    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           Callback callback) = 0;
    // The delegates carry no arguments, so a caller tells the choice by which one runs; keep
    // titles and callbacks in the same order.
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         Callback firstButtonCallback, Callback secondButtonCallback,
                                         bool isVerticalLayout) = 0;
};

BREWDOCK_INTERFACE(ISystemPopupService, "Modules.General.Abstraction", "ISystemPopupService") {}

}  // namespace Modules::General::Abstraction
