// The templates of the in-level screens made so far (the sprinkle choice and the text tutorial), registered
// under their screen paths at start-up.
#pragma once

namespace InLevelScreenTemplates {

void Register();

}  // namespace InLevelScreenTemplates
