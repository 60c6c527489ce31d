// Pictures of the scene taken by a template camera: the cup preview and the result screen's drink.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Texture2D.h"

class ScreenShotService {
public:
    ScreenShotService() = delete;

    // Side of every picture, in pixels.
    static constexpr int TextureSide = 512;

    // The screenshot camera template under parent renders the layers of cullingMask once, on backColor when one
    // is given (else the template's own background), into a new 512 x 512 RGB texture without mipmaps, which the
    // caller owns. The camera goes at once and its render texture is released. A missing camera template is
    // InvalidOperationException naming its path.
    static Engine::Ref<Engine::Texture2D> TakeScreenShot(const Engine::Ref<Engine::Transform>& parent, int cullingMask,
                                                         std::optional<Engine::Color> backColor = std::nullopt);

    // The template "Templates/ScreenShot/ScreenShotCamera": a camera with a solid black background looking along
    // its anchor's forward with a 45 degree field of view. Registered at start-up.
    static void RegisterTemplate();
    static Engine::Ref<Engine::GameObject> BuildCamera();
};
