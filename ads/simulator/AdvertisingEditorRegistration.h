// The ad simulator's part of start-up.
#pragma once

namespace Modules::Advertising {

// Registers the loader of the AdvertisingEditorSettings asset and the simulator screen's templates.
void RegisterAdvertisingEditor();

}  // namespace Modules::Advertising
