// The floating-message template, "Templates/Gui/Message/FloatingMessage": a best-fit label with a soft shadow, a
// few emojis of which each copy shows one, and the root its effect is made under, faded as one group.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace FloatingMessageTemplate {

// The label's largest size on the template, in canvas units (the verdicts get a size by screen width instead).
inline constexpr int LabelMaxSize = 120;

void Register();
Engine::Ref<Engine::GameObject> Build();

}  // namespace FloatingMessageTemplate
