// What tests read off a running interface, by path: "Canvas/Menu/PlayButton/Label" names a root of the loaded
// scenes, then children by name (inactive objects are found too). A path that finds nothing, or an object
// without the component asked for, is ArgumentException naming the path.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/objects/GameObject.h"

namespace Engine::UI {

class UIQuery {
public:
    UIQuery() = delete;

    // None when nothing is at the path.
    static Ref<GameObject> Find(std::string_view path);

    // The label's text.
    static std::string TextOf(std::string_view path);
    // The image's sprite name; "" without a sprite.
    static std::string SpriteNameOf(std::string_view path);
    // The image's fill amount.
    static float FillOf(std::string_view path);
    // What shows of the object: its graphic's alpha (1 without one) times its canvas groups' alpha, and 0 when it
    // is not active in the hierarchy.
    static float AlphaOf(std::string_view path);
    // Its rectangle's corners bounded in world units (x, y; the canvas faces the camera).
    static Rect WorldRectOf(std::string_view path);
    // Its rectangle on its canvas's screen, in pixels from the bottom-left (after a canvas update).
    static Rect ScreenRectOf(std::string_view path);
};

}  // namespace Engine::UI
