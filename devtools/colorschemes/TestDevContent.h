// The example scene's UA menu filler: at its start, four tabs, the transparency slider, the A/B and colour-scheme
// tools and one sample widget of every kind, each writing its changes to the debug log.
#pragma once

#include <memory>
#include <vector>

#include "devtools/uamenu/NullableWidget.h"
#include "devtools/uamenu/ValueModels.h"
#include "devtools/uamenu/VectorModels.h"
#include "engine/objects/SceneComponent.h"

namespace ColorSchemes {

class TestDevContent final : public Engine::SceneComponent {
public:
    // The object the transform editor edits; its own object when none.
    Engine::Ref<Engine::Transform> editedTransform;

protected:
    void Start() override;

private:
    std::unique_ptr<UaMenu::V2::NullableWidget<UaMenu::V2::InputModel>> nullableText;
    std::unique_ptr<UaMenu::V2::NullableWidget<UaMenu::V2::ColorModel>> nullableColor;
};

}  // namespace ColorSchemes
