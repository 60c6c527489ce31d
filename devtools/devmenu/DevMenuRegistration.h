// Start-up registration of the older developer menu: its settings-asset loaders and its templates.
#pragma once

namespace DevMenuRegistration {

void Register();

}  // namespace DevMenuRegistration
