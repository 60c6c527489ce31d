// The UA menu's test arrangement: a clean content world with the menu's templates registered, a persistent data
// folder of its own, and a menu made from the "DevMenu" template.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/UaMenuTemplates.h"
#include "devtools/uamenu/WidgetsConfigStorage.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace UaMenuTests {

using namespace UaMenu::V2;

// Gives each test a menu world with no leftovers: static menu, storage and input state is cleared
// before and after, and data files go to a temporary folder. Members are built before the
// constructor body and destroyed after the destructor body, so the folder already exists when its
// path is set, and the content world is still alive when the menu is forgotten. A test arranges
// files and settings first, then calls Menu().
class MenuRig : public ::testing::Test {
protected:
    MenuRig() {
        Forget();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Application::SetPersistentDataPath(data.string());
        UaMenuTemplates::Register();
        // Input is closed off at the end of each stepped frame, so Frame() moves injected touches
        // along too.
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
    }
    ~MenuRig() override {
        Forget();
        Engine::Application::SetPersistentDataPath("");
    }

    Engine::Ref<DevContent> Menu() { return DevContent::Instance(); }
    static void Frame() { Engine::FrameLoop::Step(1.0f / 60.0f); }

    std::filesystem::path DataFile() const { return data.path() / DevContent::UaDataFilename; }
    // The stream is a temporary, so the file is flushed and closed before this returns and can be
    // read at once.
    void WriteData(const std::string& text) const { std::ofstream(DataFile(), std::ios::binary) << text; }
    std::string ReadData() const {
        std::ifstream in(DataFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    GameplayTests::ContentWorld content;
    TestSupport::TemporaryFolder data{"ua-menu"};

private:
    static void Forget() {
        DevContent::ResetForTests();
        WidgetsConfigStorage::ResetForTests();
        Engine::Input::Reset();
    }
};

}  // namespace UaMenuTests
