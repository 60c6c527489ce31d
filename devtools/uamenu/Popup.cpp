// Showing and closing the UA message box.
#include "devtools/uamenu/Popup.h"

namespace UaMenu::V2 {

// Each Show replaces the text and the kept callback and turns the switch off, so Hide answers for
// the latest message alone.
void Popup::Show(const std::string& message, std::function<void(bool)> onClosed) {
    if (text) text->SetText(message);
    callback = std::move(onClosed);
    if (!tumblerModel) {
        tumblerModel = std::make_shared<TumblerModel>();
        tumblerModel->SetLabel(DontShowLabel);
        if (dontShowTumbler) {
            tumblerModel->widgetInstance = dontShowTumbler;
            dontShowTumbler->Init(tumblerModel);
        }
    }
    // The model is reused between messages, so the previous answer is cleared here.
    tumblerModel->SetValue(false);
    gameObject()->SetActive(true);
}

void Popup::Hide() {
    gameObject()->SetActive(false);
    if (callback) callback(tumblerModel && tumblerModel->Value());
}

}  // namespace UaMenu::V2
