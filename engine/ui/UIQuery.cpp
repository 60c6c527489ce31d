// Path lookup over the loaded scenes' roots and the readers built on it.
#include "engine/ui/UIQuery.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

// Each reader resolves its path through Find; Require and RequireComponent turn a miss into an
// exception, so the readers use what they get without a null check. Nothing is kept between calls,
// and a path is looked up afresh each time. Most readers then return a single property, while the
// rectangle readers work from the RectTransform, and ScreenRectOf also climbs to the canvas to
// learn which camera applies.
Ref<GameObject> Require(std::string_view path) {
    auto found = UIQuery::Find(path);
    if (!found) {
        throw Core::ArgumentException("No user-interface object at \"" + std::string(path) + "\".", "path");
    }
    return found;
}

// The lookup goes by T and typeName only words the error, so the two must name the same component.
template <class T>
Ref<T> RequireComponent(std::string_view path, const char* typeName) {
    auto found = Require(path)->GetComponent<T>();
    if (!found) {
        throw Core::ArgumentException("The object at \"" + std::string(path) + "\" has no " + typeName + ".", "path");
    }
    return found;
}

}  // namespace

Ref<GameObject> UIQuery::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/Menu/Label" splits into "Canvas" and "Menu/Label"; without a slash the whole path is
    // the root's name and rest stays empty.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            if (rest.empty()) return root;
            // A root of the right name that lacks the child does not end the search: later roots
            // and scenes of the same name are still tried, and the first match wins.
            if (auto below = root->transform()->Find(rest)) return below->gameObject();
        }
    }
    return {};
}

std::string UIQuery::TextOf(std::string_view path) { return RequireComponent<Text>(path, "Text")->text(); }

std::string UIQuery::SpriteNameOf(std::string_view path) {
    auto sprite = RequireComponent<Image>(path, "Image")->sprite();
    return sprite ? sprite->name() : std::string();
}

float UIQuery::FillOf(std::string_view path) { return RequireComponent<Image>(path, "Image")->fillAmount(); }

float UIQuery::AlphaOf(std::string_view path) {
    auto object = Require(path);
    if (!object->activeInHierarchy()) return 0.0f;
    auto graphic = object->GetComponent<Graphic>();
    // A graphic alpha of 0.8 under groups that come to 0.5 gives 0.4.
    return (graphic ? graphic->color().a : 1.0f) * CanvasGroup::AlphaOf(object);
}

Rect UIQuery::WorldRectOf(std::string_view path) {
    const auto corners = RequireComponent<RectTransform>(path, "RectTransform")->GetWorldCorners();
    Vector2 low(corners[0].x, corners[0].y);
    // Both bounds start from a real corner; starting from zero would stretch the result to the
    // origin.
    Vector2 high = low;
    // Taking all the corners keeps the bounds right under rotation: a unit square turned by 45
    // degrees gives a box about 1.41 wide.
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, Vector2(corner.x, corner.y));
        high = Vector2::Max(high, Vector2(corner.x, corner.y));
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect UIQuery::ScreenRectOf(std::string_view path) {
    auto rect = RequireComponent<RectTransform>(path, "RectTransform");
    Ref<Camera> camera;
    // The climb starts at the object itself, so a canvas on it counts as its own.
    for (Transform* at = rect->transform().Get(); at; at = at->parent().Get()) {
        auto canvas = at->GetComponent<Canvas>();
        // A disabled canvas is passed over and the search goes on with its parents.
        if (!canvas || !canvas->enabled()) continue;
        auto root = canvas->rootCanvas();
        // The root canvas's mode decides, even when the nearest canvas is nested; for an overlay,
        // camera stays empty.
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay) camera = root->worldCamera();
        break;
    }
    return RectTransformUtility::GetScreenRect(rect, camera);
}

}  // namespace Engine::UI
