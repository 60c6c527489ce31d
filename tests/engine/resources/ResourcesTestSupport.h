// Shared arrangements of the resources tests: a clean engine and resource table over a temporary content root.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/objects/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/TemporaryFolder.h"

namespace ResourcesTests {

// A fresh world and resource table whose content root is a new temporary directory, removed afterwards.
class ResourcesWorld {
public:
    ResourcesWorld() {
        root = base / "Resources";
        std::filesystem::create_directories(root);
        Engine::Resources::ResetForTests();
        Engine::Resources::SetContentRoot(root.string());
    }
    ~ResourcesWorld() {
        Engine::World::ResetForTests();
        Engine::Resources::ResetForTests();
    }
    ResourcesWorld(const ResourcesWorld&) = delete;
    ResourcesWorld& operator=(const ResourcesWorld&) = delete;

    // Writes a file under the content root (relative path with extension), making its folders.
    void Write(const std::string& relative, const std::string& bytes) const { WriteAt(root / relative, bytes); }
    // Writes a file anywhere under the temporary directory (outside the content root too).
    void WriteOutside(const std::string& relative, const std::string& bytes) const { WriteAt(base / relative, bytes); }

    Engine::TestWorld world;
    TestSupport::TemporaryFolder folder{"resources"};
    const std::filesystem::path& base = folder.path();
    std::filesystem::path root;

private:
    static void WriteAt(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

}  // namespace ResourcesTests
