// The example scene's entry: opens an older developer menu holding one colour-scheme widget.
#pragma once

#include <memory>

#include "devtools/devmenu/BaseDevContent.h"
#include "engine/objects/SceneComponent.h"

// A content with one colour-scheme widget and no callback.
class TestCanvas final : public BaseDevContent {
public:
    TestCanvas() { AddColorSchemeWidget(nullptr); }
};

class ColorSchemeTestMain final : public Engine::SceneComponent {
public:
    const TestCanvas* Content() const { return content.get(); }

protected:
    void Start() override;

private:
    std::unique_ptr<TestCanvas> content;  // lives as long as the scene component, staying subscribed
};
