// Start-up registration of the Adjust back end's settings asset.
#pragma once

namespace Modules::Adjust {

// The loader of "XUAdjustSettings"; call once, before the first load.
void RegisterAdjustAssets();

}  // namespace Modules::Adjust
