// The engine's list of cameras, for Camera::main and the render pass.
#pragma once

#include <vector>

namespace Engine {

class Camera;

namespace Detail {
// Every camera alive or awaiting its free, in creation order.
const std::vector<Camera*>& AllCameras();
}  // namespace Detail

}  // namespace Engine
