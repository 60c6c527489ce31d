// Start-up registration of the Firebase back end's settings assets.
#pragma once

namespace Modules::Firebase {

// The loaders of "XUFirebaseSettings" and "CountriesGroupsSettings"; call once, before the first load.
void RegisterFirebaseAssets();

}  // namespace Modules::Firebase
