// The factories of the widget view templates, by resource name.
#pragma once

#include <string_view>
#include <utility>

#include "engine/objects/GameObject.h"

namespace UaMenuTemplates {

using Factory = Engine::Ref<Engine::GameObject> (*)();
// Resource name and factory of each of the 15 widget templates built here.
const std::pair<std::string_view, Factory>* WidgetTemplates(size_t& count);

}  // namespace UaMenuTemplates
