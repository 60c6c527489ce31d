// Runs the layout controllers over a hierarchy: the layout sizes of each axis children first, then the
// controllers parents first (self controllers before groups), horizontally and then vertically, so a text's
// height can follow the width its group gave it. Every canvas update lays out its whole canvas this way.
#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace Detail {
class CanvasTree;

class LayoutPass {
public:
    static void Run(CanvasTree& tree);
};
}  // namespace Detail

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    // Lays out the active hierarchy under the rectangle now, its own controllers included.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);
    // Layout already runs at every canvas update, so a request needs no bookkeeping.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect) { (void)rect; }
};

}  // namespace Engine::UI
