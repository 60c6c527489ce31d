// Shared arrangement of the gameplay and game-flow tests: a clean engine, an empty game hub and a temporary
// content root with the coffee, preview and prop shaders and the gameplay asset loaders registered, plus writers
// for fixture JSON and small textures.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/loop/Debug.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "framework/helpers/EngineSingleton.h"
#include "game/audio/VibrationPlayer.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/GameplayDataAssets.h"
#include "gameplay/LayerManager.h"
#include "gameplay/shaders/CoffeeShaders.h"
#include "gameplay/shaders/PreviewShaders.h"
#include "tests/engine/resources/JsonAssetTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace GameplayTests {

class ContentWorld {
public:
    ContentWorld() {
        root = base / "Resources";
        std::filesystem::create_directories(root);
        Clean();
        Engine::Resources::SetContentRoot(root.string());
        RegisterCoffeeShaders();
        RegisterPreviewShaders();
        RegisterGameplayDataAssets();
    }
    ~ContentWorld() { Clean(); }
    ContentWorld(const ContentWorld&) = delete;
    ContentWorld& operator=(const ContentWorld&) = delete;

    // A file under the content root (relative path with extension), folders made as needed.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // A JSON asset of type T: text stamped with T's type name.
    template <class T>
    void WriteAsset(const std::string& relative, const std::string& text) const {
        Write(relative, ResourcesTests::TypedJson<T>(text));
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(root / relative); }
    // A 2 x 2 PNG at "<path>.png" (path is the resource path).
    void WriteTexture(const std::string& path) const {
        auto texture = Engine::Object::Create<Engine::Texture2D>(2, 2);
        const auto bytes = texture->EncodeToPNG();
        Write(path + ".png", std::string(bytes.begin(), bytes.end()));
        Engine::Object::DestroyImmediate(texture);
    }
    // Forgets the engine's cache of file assets, so the next load of a path reads its file again.
    void ForgetLoadedFiles() const { Engine::Resources::SetContentRoot(root.string()); }

    Engine::TestWorld world;
    TestSupport::TemporaryFolder folder{"gameplay"};
    const std::filesystem::path& base = folder.path();
    std::filesystem::path root;

private:
    static void Clean() {
        Services::ResetForTests();
        Data::ResetForTests();
        GameRoots::SetGuiRoot({});
        Engine::TweenManager::Reset();
        Engine::World::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
        Engine::Resources::ResetForTests();
        Engine::LayerMask::ResetLayerNames();
        Engine::PlayerPrefs::DeleteAll();
        LayerManager::ResetForTests();
        VibrationPlayer::ResetForTests();
    }
};

}  // namespace GameplayTests
