// The layout pass over a flattened hierarchy.
#include "engine/ui/LayoutRebuilder.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

namespace Detail {

// Gives each group its list of children, then makes two rounds over the tree's flat node list, the
// horizontal one finished before the vertical one starts. Within a round the backward walk
// measures elements and the forward walk lets controllers set sizes, so the order relies on
// parents standing before their children in the list. ForceRebuildLayoutImmediate runs the same
// pass on a temporary tree built from one rectangle, with a Sync on either side of it.
void LayoutPass::Run(CanvasTree& tree) {
    std::vector<TreeNode>& nodes = tree.nodes();
    for (TreeNode& node : nodes) {
        if (node.layoutGroup) node.layoutGroup->children.clear();
    }
    for (const TreeNode& node : nodes) {
        // The parent test comes first because a negative parent must not reach the index below.
        if (node.parent < 0 || !node.rect || node.ignoreLayout) continue;
        if (LayoutGroup* group = nodes[static_cast<size_t>(node.parent)].layoutGroup) {
            group->children.push_back({node.rect, tree.ElementsOf(node)});
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            for (ILayoutElement* element : tree.ElementsOf(*node)) {
                if (axis == 0) {
                    element->CalculateLayoutInputHorizontal();
                } else {
                    element->CalculateLayoutInputVertical();
                }
            }
        }
        for (const TreeNode& node : nodes) {
            for (ILayoutController* controller : tree.ControllersOf(node)) {
                if (axis == 0) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            }
        }
    }
    // The children's element lists point into the tree, which the next build reuses.
    for (TreeNode& node : nodes) {
        if (node.layoutGroup) node.layoutGroup->children.clear();
    }
}

}  // namespace Detail

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot) {
    const RectTransform* root = layoutRoot.Get();
    if (!root) return;
    Detail::CanvasTree tree;
    tree.Build(*root->gameObject());
    tree.Sync();
    Detail::LayoutPass::Run(tree);
    // Controllers may have changed rectangles since the first Sync, hence another one after the
    // pass.
    tree.Sync();
}

}  // namespace Engine::UI
