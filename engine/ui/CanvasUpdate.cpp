// One update over every root canvas; its buffers are kept, so a steady interface allocates only the hierarchy
// walk's list per canvas.
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::Detail {

namespace {

// What a node passes down to its children.
struct Inherited {
    float alpha = 1.0f;
    // Index into the update's clips of the innermost mask around the node, -1 while no mask
    // encloses it.
    int clip = -1;
    // The canvas whose lastDrawn list receives the node's entries.
    Canvas* sorting = nullptr;
};

struct UpdateState {
    uint64_t stamp = 0;
    CanvasTree tree;
    std::vector<Inherited> inherited;
    std::vector<Canvas*> order;
    std::vector<ClipEntry> clips;
    // Filled in tree order during the walks and sorted only at the end of UpdateAll, which
    // IsDrawnByCanvas depends on.
    std::vector<const Renderer*> claimed;  // sorted
};

UpdateState& State() {
    static UpdateState state;
    return state;
}

// Two canvases equal on both keys come out as neither before the other, so the stable sort keeps
// the order in which the walk met them, a root ahead of its nested canvases.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingLayerID() != b->sortingLayerID()) return a->sortingLayerID() < b->sortingLayerID();
    return a->sortingOrder() < b->sortingOrder();
}

}  // namespace

void CanvasUpdate::UpdateRoot(Canvas& root) {
    UpdateState& state = State();
    CanvasTree& tree = state.tree;
    tree.Build(*root.gameObject());
    tree.Sync();
    LayoutPass::Run(tree);
    // Layout may have resized rectangles, and the meshes below are built from rectValue, which
    // holds only what the last Sync found.
    tree.Sync();

    const GeometryContext context{root.scaleFactor(), root.referencePixelsPerUnit()};
    std::vector<TreeNode>& nodes = tree.nodes();
    state.inherited.resize(nodes.size());
    state.order.push_back(&root);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode& node = nodes[i];
        // Parents come before children in the list, so the parent's entry was already written in
        // this walk. This is a copy, so changes made here reach the node's descendants but not its
        // siblings.
        Inherited here =
            node.parent < 0 ? Inherited{1.0f, -1, &root} : state.inherited[static_cast<size_t>(node.parent)];
        // A nested canvas without its own sorting gets no place in the order; its content joins
        // the list of the canvas above it.
        if (node.canvas && node.canvas != &root && node.canvas->overrideSorting()) {
            here.sorting = node.canvas;
            state.order.push_back(node.canvas);
        }
        // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that
        // ignores its parents gives 0.5 again.
        if (node.group)
            here.alpha = node.group->ignoreParentGroups() ? node.group->alpha() : here.alpha * node.group->alpha();
        if (node.mask && node.rect) {
            // Each entry stores the index of the mask around it, so nested masks form a chain that
            // ends at -1. The node's own graphic is clipped too, because its entry is added after
            // this.
            state.clips.push_back({node.rect, here.clip});
            here.clip = static_cast<int>(state.clips.size()) - 1;
        }
        state.inherited[i] = here;
        CanvasDrawList& list = here.sorting->lastDrawn;
        if (node.graphic) {
            Graphic& graphic = *node.graphic;
            graphic.UpdateGeometry(node.rectValue, context, tree.EffectsOf(node));
            // Read before the push, so the depth equals the graphic's index in the list.
            graphic.drawDepth = static_cast<int>(list.entries.size());
            graphic.drawStamp = state.stamp;
            graphic.drawnBy = Ref<Canvas>(here.sorting);
            list.entries.push_back({Ref<Graphic>(&graphic), Ref<Renderer>(), here.alpha, here.clip});
        }
        if (node.particles) {
            list.entries.push_back({Ref<Graphic>(), Ref<Renderer>(node.particles), here.alpha, here.clip});
            state.claimed.push_back(node.particles);
        }
    }
    // Listeners may change anything, so they hear of new sizes once the tree is no longer walked.
    for (TreeNode& node : nodes) {
        if (node.rect && Engine::Detail::IsAlive(*node.rect)) node.rect->NotifyIfResized();
    }
}

uint64_t CanvasUpdate::Stamp() { return State().stamp; }

const std::vector<Canvas*>& CanvasUpdate::DrawOrder() { return State().order; }

const std::vector<ClipEntry>& CanvasUpdate::Clips() { return State().clips; }

bool CanvasUpdate::IsDrawnByCanvas(const Renderer& renderer) {
    const auto& claimed = State().claimed;
    return std::binary_search(claimed.begin(), claimed.end(), &renderer);
}

void CanvasUpdate::UpdateAll() {
    UpdateState& state = State();
    ++state.stamp;
    state.order.clear();
    state.clips.clear();
    state.claimed.clear();
    const std::vector<Canvas*>& canvases = Canvas::All();
    for (Canvas* canvas : canvases) {
        canvas->drawOrder = -1;
        canvas->lastDrawn.Clear();
    }
    // By index: a graphic's mesh building may create canvases, which join the registry's end.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        // Nested canvases are skipped because the walk from their root reaches them.
        if (!Engine::Detail::IsAlive(*canvas) || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        UpdateRoot(*canvas);
    }
    std::stable_sort(state.order.begin(), state.order.end(), DrawsBefore);
    for (size_t i = 0; i < state.order.size(); ++i) state.order[i]->drawOrder = static_cast<int>(i);
    std::sort(state.claimed.begin(), state.claimed.end());
}

}  // namespace Engine::UI::Detail
