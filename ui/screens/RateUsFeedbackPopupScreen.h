// The rate-us popup: asks for a star rating, or shows only its way on when the rating part is put away.
#pragma once

#include "ui/screens/BaseScreen.h"

class RateUsFeedbackPopupScreen : public BaseScreen {
public:
    // True shows the whole popup (the star rating and its close button), false only the way on.
    void SetRateState(bool showWholePopup) { isRateState = showWholePopup; }
    bool IsRateState() const { return isRateState; }

    // The popup's template under its screen path.
    static void RegisterTemplate();

private:
    bool isRateState = false;
};
