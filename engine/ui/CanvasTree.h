// One canvas's active hierarchy flattened for a canvas update: every active object once, parents before
// children and siblings in order, with the toolkit components each carries (enabled ones only).
#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Renderer;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {
class BaseMeshEffect;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutGroup;
class RectMask2D;
}  // namespace Engine::UI

namespace Engine::UI::Detail {

struct TreeNode {
    RectTransform* rect = nullptr;  // none for a plain Transform
    int parent = -1;                // index of the parent node; -1 for the root
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Graphic* graphic = nullptr;
    Renderer* particles = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    bool ignoreLayout = false;
    int elementsBegin = 0;  // ranges in the tree's flat lists
    int elementsEnd = 0;
    int controllersBegin = 0;  // self controllers first, then groups
    int controllersEnd = 0;
    int effectsBegin = 0;
    int effectsEnd = 0;
    Rect rectValue;  // the rectangle at the last Sync
};

class CanvasTree {
public:
    // Flattens the active hierarchy under root (root included); nothing when root is inactive.
    void Build(GameObject& root);
    // Brings each placement up to date, parents first; the root's own parent lies outside the tree.
    void Sync();

    std::vector<TreeNode>& nodes() noexcept { return list; }
    std::span<ILayoutElement* const> ElementsOf(const TreeNode& node) const;
    std::span<ILayoutController* const> ControllersOf(const TreeNode& node) const;
    std::span<BaseMeshEffect* const> EffectsOf(const TreeNode& node) const;

private:
    void Classify(Component& component, TreeNode& node);

    std::vector<TreeNode> list;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    std::vector<BaseMeshEffect*> effects;
    std::vector<std::pair<const Transform*, int>> open;  // the path from the root to the current node
};

}  // namespace Engine::UI::Detail
