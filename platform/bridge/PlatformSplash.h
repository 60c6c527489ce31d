// One splash image slot of the build settings: what it is for, its fixed size if any, its orientation and device.
#pragma once

#include <string>

#include "core/enums/EnumNames.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

namespace Modules::General {

enum class PlatformSplashOrientation { Universal = 0, Portrait = 1, Landscape = 2 };
BREWDOCK_ENUM_MEMBERS(PlatformSplashOrientation, Universal, Portrait, Landscape)

class PlatformSplash {
public:
    PlatformSplash(std::string serializedPropertyName, std::string description, int width, int height, int targetDevice,
                   PlatformSplashOrientation orientation);
    // A slot of any size: width and height 0.
    PlatformSplash(std::string serializedPropertyName, std::string description, int targetDevice,
                   PlatformSplashOrientation orientation);

    const std::string& SerializedPropertyName() const { return serializedPropertyName; }
    const std::string& Description() const { return description; }
    int Width() const { return width; }
    int Height() const { return height; }
    PlatformSplashOrientation Orientation() const { return orientation; }
    int TargetDevice() const { return targetDevice; }
    Engine::Ref<Engine::Texture2D> Texture() const { return texture; }
    void SetTexture(Engine::Ref<Engine::Texture2D> value) { texture = std::move(value); }

    bool HasFixedSize() const { return width > 0 && height > 0; }

    // "Phone (1080x1920, Portrait)", "Tablet (2048x1536)", "Tablet (Landscape)"; a blank description is left out,
    // and a slot of any size and orientation gives its description and a space.
    std::string ToString() const;

private:
    std::string serializedPropertyName;
    std::string description;
    int width = 0;
    int height = 0;
    PlatformSplashOrientation orientation = PlatformSplashOrientation::Universal;
    int targetDevice = 0;
    Engine::Ref<Engine::Texture2D> texture;
};

}  // namespace Modules::General
