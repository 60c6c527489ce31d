// The simulator screen's templates: "AdvertisingEditorCanvas" and the event system it adds when a scene has none.
#pragma once

#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace AdvertisingEditorCanvasTemplate {

inline constexpr std::string_view EventSystemPath = "AdvertisingEditorEventSystem";

Engine::Ref<Engine::GameObject> Build();
void Register();

}  // namespace AdvertisingEditorCanvasTemplate
