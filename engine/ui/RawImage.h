// Any texture (a render texture too) drawn over the element's rectangle, through a uv rectangle.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class RawImage final : public Graphic {
public:
    // None draws the colour alone.
    Ref<Texture> texture() const { return picture; }
    void SetTexture(Ref<Texture> value);
    // The part of the texture shown, in uv; (0, 0, 1, 1) by default.
    Rect uvRect() const noexcept { return uv; }
    void SetUvRect(Rect value);
    // The rectangle's size becomes the texture's in pixels.
    void SetNativeSize();

    Ref<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> picture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine::UI
