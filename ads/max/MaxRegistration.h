// The MAX adapter's part of start-up.
#pragma once

namespace Modules::Max {

// Registers the loader of the XUMaxSettings asset. Call once at start-up.
void RegisterMaxAssets();

}  // namespace Modules::Max
