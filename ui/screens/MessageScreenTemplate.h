// The message screen's template. The screen table lists a message screen, but the game opens none (the
// no-internet message is a popup), so it is a plain shaded panel holding a message text.
#pragma once

namespace MessageScreenTemplate {

void Register();

}  // namespace MessageScreenTemplate
