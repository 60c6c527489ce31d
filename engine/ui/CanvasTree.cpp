// Flattening: one GetComponentsInChildren walk gives every active object's components in hierarchy order, each
// object's Transform first, so the Transforms split the list into nodes.
#include "engine/ui/CanvasTree.h"

#include <algorithm>

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::Detail {

namespace {

// Build flattens a hierarchy into a list in which parents come before their children, with layout
// elements, controllers and mesh effects gathered in three shared arrays. Each node holds only
// begin and end indices into those arrays, and the Of methods cut its spans from them. Sync relies
// on the parent-first order to pass rectangles down in a single forward pass. The tree keeps raw
// pointers and its spans point into its own arrays, so both last only until the next Build or the
// end of the components.
bool Enabled(const Behaviour& behaviour) { return behaviour.enabled(); }

}  // namespace

// One component can fill several roles, so the casts are tried independently rather than as
// alternatives. The rectangle is taken before the enabled test; a disabled behaviour leaves no
// trace in the node or the arrays.
void CanvasTree::Classify(Component& component, TreeNode& node) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
        node.rect = rect;
        return;
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour || !Enabled(*behaviour)) return;
    if (auto* canvas = dynamic_cast<Canvas*>(behaviour)) node.canvas = canvas;
    if (auto* group = dynamic_cast<CanvasGroup*>(behaviour)) node.group = group;
    if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(behaviour)) node.particles = particles;
    auto* ui = dynamic_cast<UIBehaviour*>(behaviour);
    if (!ui) return;
    if (auto* graphic = dynamic_cast<Graphic*>(ui)) node.graphic = graphic;
    if (auto* mask = dynamic_cast<RectMask2D*>(ui)) node.mask = mask;
    if (auto* layoutGroup = dynamic_cast<LayoutGroup*>(ui)) node.layoutGroup = layoutGroup;
    if (auto* element = dynamic_cast<ILayoutElement*>(ui)) elements.push_back(element);
    if (auto* controller = dynamic_cast<ILayoutController*>(ui)) controllers.push_back(controller);
    if (auto* effect = dynamic_cast<BaseMeshEffect*>(ui)) effects.push_back(effect);
    if (auto* layoutElement = dynamic_cast<LayoutElement*>(ui); layoutElement && layoutElement->ignoreLayout()) {
        node.ignoreLayout = true;
    }
}

void CanvasTree::Build(GameObject& root) {
    list.clear();
    elements.clear();
    controllers.clear();
    effects.clear();
    open.clear();
    const auto components = root.GetComponentsInChildren<Component>(false);
    // Ends the last node's ranges at the arrays' current sizes. It must run before another node's
    // components are added, since the partition reaches to the end of the controllers. The
    // partition is stable: group A, self B, group C becomes B, A, C.
    const auto closeNode = [&] {
        if (list.empty()) return;
        TreeNode& node = list.back();
        node.elementsEnd = static_cast<int>(elements.size());
        node.controllersEnd = static_cast<int>(controllers.size());
        node.effectsEnd = static_cast<int>(effects.size());
        // Self controllers size their own rectangle before any group places the children inside it.
        std::stable_partition(controllers.begin() + node.controllersBegin, controllers.end(),
                              [](ILayoutController* c) { return dynamic_cast<ILayoutSelfController*>(c) != nullptr; });
    };
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        if (!component) continue;
        if (auto* transform = dynamic_cast<Transform*>(component)) {
            closeNode();
            // The open stack holds the path from the root to the latest node, and popping down to
            // the parent finds its index. For A with children B and C, reaching C pops B and
            // leaves A at index 0. The root's own parent is not on the stack, so it empties and
            // the root gets -1.
            const Transform* parent = transform->parent().Get();
            while (!open.empty() && open.back().first != parent) open.pop_back();
            TreeNode node;
            node.parent = open.empty() ? -1 : open.back().second;
            node.elementsBegin = static_cast<int>(elements.size());
            node.controllersBegin = static_cast<int>(controllers.size());
            node.effectsBegin = static_cast<int>(effects.size());
            // The size is read before the push below, so it is the index this node is about to
            // get.
            open.emplace_back(transform, static_cast<int>(list.size()));
            list.push_back(node);
            continue;
        }
        // Components go to the newest node, which keeps every node's entries contiguous in the
        // arrays.
        if (!list.empty()) Classify(*component, list.back());
    }
    // No Transform follows the last node, so its ranges are closed here.
    closeNode();
}

void CanvasTree::Sync() {
    for (TreeNode& node : list) {
        if (!node.rect) continue;
        if (node.parent < 0) {
            // A root has no parent node to take a rectangle from, so its own Sync supplies the one
            // it is measured in.
            node.rectValue = node.rect->RectInside(node.rect->Sync());
            continue;
        }
        const TreeNode& parent = list[static_cast<size_t>(node.parent)];
        // A parent without a RectTransform has no computed rectValue, so its children are laid out
        // in an empty rectangle.
        const Rect parentRect = parent.rect ? parent.rectValue : Rect::zero;
        node.rect->SyncInside(parentRect);
        node.rectValue = node.rect->RectInside(parentRect);
    }
}

std::span<ILayoutElement* const> CanvasTree::ElementsOf(const TreeNode& node) const {
    // A node with begin 4 and end 6 gets elements 4 and 5; equal indices give an empty span.
    return std::span<ILayoutElement* const>(elements).subspan(
        static_cast<size_t>(node.elementsBegin), static_cast<size_t>(node.elementsEnd - node.elementsBegin));
}

std::span<ILayoutController* const> CanvasTree::ControllersOf(const TreeNode& node) const {
    // Self controllers come first in this span, so running it in order sizes the node before its
    // children are placed.
    return std::span<ILayoutController* const>(controllers)
        .subspan(static_cast<size_t>(node.controllersBegin),
                 static_cast<size_t>(node.controllersEnd - node.controllersBegin));
}

std::span<BaseMeshEffect* const> CanvasTree::EffectsOf(const TreeNode& node) const {
    return std::span<BaseMeshEffect* const>(effects).subspan(static_cast<size_t>(node.effectsBegin),
                                                             static_cast<size_t>(node.effectsEnd - node.effectsBegin));
}

}  // namespace Engine::UI::Detail
