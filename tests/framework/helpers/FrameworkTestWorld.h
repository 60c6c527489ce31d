// A clean engine for the framework's singleton, logging and scheduling tests: fresh world, resources over a
// temporary content root, input reset each frame, and every framework cache and singleton type back to its start.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/objects/World.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "framework/helpers/BuildInfo.h"
#include "framework/helpers/CustomGUI.h"
#include "framework/helpers/EngineSingleton.h"
#include "tests/support/TemporaryFolder.h"

namespace FrameworkTests {

class FrameworkTestWorld {
public:
    FrameworkTestWorld() {
        Reset();
        Engine::Resources::SetContentRoot(root.string());
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
    }
    ~FrameworkTestWorld() { Reset(); }
    FrameworkTestWorld(const FrameworkTestWorld&) = delete;
    FrameworkTestWorld& operator=(const FrameworkTestWorld&) = delete;

    // Writes a file under the content root (relative path with extension).
    void WriteResource(const std::string& relative, const std::string& bytes) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    TestSupport::TemporaryFolder folder{"framework"};
    const std::filesystem::path& root = folder.path();

private:
    static void Reset() {
        Engine::World::ResetForTests();
        Engine::Resources::ResetForTests();
        Engine::Input::Reset();
        Modules::General::Singletons::ResetAllForTests();
        Modules::General::BuildInfo::ResetForTests();
        Modules::General::CustomGUI::ResetStaticsForTests();
        Modules::General::AsyncOperationExtension::ResetForTests();
    }
};

}  // namespace FrameworkTests
