// The six effect templates of Paths::Vfx::vfx(): bursts of confetti on the interface and in the café, the cup's
// steam, the key's shines and the customers' puff, each a Vfx with particle systems under it.
#pragma once

namespace VfxTemplates {

// Registers every kind's template under its path.
void Register();

}  // namespace VfxTemplates
