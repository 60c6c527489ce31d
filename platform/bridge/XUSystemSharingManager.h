// System sharing of text, images and links: does nothing on this platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

class XUSystemSharingManager {
public:
    XUSystemSharingManager() = delete;
    static void Share(const std::string&, const std::string& /*imagePath*/, const std::string& /*url*/) {}
    static void Share(const std::string&, Engine::Ref<Engine::Texture2D> /*texture*/, const std::string& /*url*/) {}
    static void Share(const std::string&, const std::vector<uint8_t>& /*imageBytes*/, int /*width*/, int /*height*/,
                      const std::string& /*url*/) {}
};
