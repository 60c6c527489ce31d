// The order bubble's template, "Templates/Gui/Message/Gui_Message_order_message": a small world-space canvas with
// a white frame and tail, the tinted back, the ordered picture and the bonus mark.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace OrderMessageTemplate {

// World units per canvas unit: the 260-unit bubble stands about 18 world units wide over a customer's head, a
// quarter of the menu view's width.
inline constexpr float CanvasScale = 0.07f;

void Register();
Engine::Ref<Engine::GameObject> Build();

}  // namespace OrderMessageTemplate
