// The UA menu's camera tool: the older menu's camera tool as a widget view (the model is not used).
#pragma once

#include "devtools/devmenu/CameraUtilitiesTool.h"
#include "devtools/uamenu/WidgetView.h"

namespace UaMenu::V2 {

class CameraUtilitiesView final : public WidgetView, public CameraUtilitiesTool {
public:
    void Init(const std::shared_ptr<WidgetModel>& /*model*/) override { InitTool(); }

protected:
    void OnDestroy() override { ReleaseTool(); }
};

}  // namespace UaMenu::V2
