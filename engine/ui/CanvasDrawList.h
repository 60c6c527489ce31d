// What a canvas update leaves for drawing: per canvas that sorts on its own, its graphics and the particle
// renderers under it in drawing order, with the canvas-group alpha and the clipping each one inherits. Pointers
// to masks stay valid until the next update or the end of the frame, whichever comes first.
#pragma once

#include <vector>

#include "engine/objects/Ref.h"

namespace Engine {
class RectTransform;
class Renderer;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
}

namespace Engine::UI::Detail {

// A rectangle mask's clip: its own rectangle within its enclosing clip's (parent -1: none); a canvas update
// keeps them for all canvases at once.
struct ClipEntry {
    const RectTransform* rect = nullptr;
    int parent = -1;
};

struct DrawEntry {
    Ref<Graphic> graphic;    // either a graphic
    Ref<Renderer> renderer;  // or a particle renderer drawn at this place
    float alpha = 1.0f;      // the product of the canvas groups above it
    int clip = -1;           // index in the canvas's clips; -1 draws unclipped
};

struct CanvasDrawList {
    std::vector<DrawEntry> entries;
    void Clear() { entries.clear(); }
};

}  // namespace Engine::UI::Detail
