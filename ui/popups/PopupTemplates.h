// The popup templates under "Templates/Gui/Popups/": the no-internet popup and the message popup, each a dimmed
// back with a window that grows in, breathes while idle and shrinks away; their clips' ends call PopupShown and
// PopupHiden.
#pragma once

#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/popups/PopupManager.h"

namespace PopupTemplates {

inline constexpr std::string_view NoInternetPopupPath = "Templates/Gui/Popups/Gui_Popups_no_internet";
inline constexpr std::string_view MessagePopupPath = "Templates/Gui/Popups/Gui_Popups_message";

// The clips, played as the animator states of these names.
inline constexpr std::string_view ShowClip = "Popup_show";
inline constexpr std::string_view IdleClip = "Popup_idle";
inline constexpr std::string_view HideClip = "Popup_hide";
inline constexpr float ShowSeconds = 0.25f;
inline constexpr float HideSeconds = 0.2f;

// The no-internet popup's own text.
inline constexpr std::string_view NoInternetTitle = "No internet";
inline constexpr std::string_view NoInternetText = "Please check your connection and try again.";

void Register();
Engine::Ref<Engine::GameObject> BuildNoInternetPopup();
Engine::Ref<Engine::GameObject> BuildMessagePopup();
// Gives the manager both templates from the resources (each left unset when it is not registered).
void AssignTemplates(PopupManager& manager);

}  // namespace PopupTemplates
