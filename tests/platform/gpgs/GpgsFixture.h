// Test base for Play Games: the bridge fixture with a fresh Java side, a temporary persistent data path, the
// module's statics and the engine's active social platform forgotten, and helpers to read what Java was told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/java/JavaClass.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XULocalUserGPGSJava.h"
#include "android/xubridge/XUSavedGamesGPGSJava.h"
#include "android/xubridge/XUSocialGPGSJava.h"
#include "engine/loop/Application.h"
#include "engine/resources/Resources.h"
#include "engine/social/Social.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/gpgs/GpgsManager.h"
#include "platform/gpgs/LocalUserGpgs.h"
#include "platform/gpgs/SocialGpgs.h"
#include "platform/gpgs/XUGPGSSettings.h"
#include "tests/platform/bridge/BridgeFixture.h"
#include "tests/support/TemporaryFolder.h"

class GpgsFixture : public BridgeFixture {
protected:
    using LocalUserJava = Android::XUBridge::XULocalUserGPGSJava;
    using SocialJava = Android::XUBridge::XUSocialGPGSJava;
    using SavedGamesJava = Android::XUBridge::XUSavedGamesGPGSJava;
    using Device = Android::XUBridge::XUGPGSJavaDevice;

    void SetUp() override {
        BridgeFixture::SetUp();
        ResetGpgs();
        Engine::Resources::SetContentRoot(content.string());
        Engine::Application::SetPersistentDataPath(data.string());
    }
    void TearDown() override {
        BridgeFixture::TearDown();
        ResetGpgs();
        Engine::Application::SetPersistentDataPath("");
    }

    static void ResetGpgs() {
        XUAndroidJavaSingletone<Modules::Gpgs::SocialGpgs::XUSocialGPGS>::ResetForTests();
        Modules::Gpgs::LocalUserGpgs::ResetForTests();
        Modules::Gpgs::GpgsManager::ResetForTests();
        Modules::Gpgs::XUGPGSSettings::ResetForTests();
        Engine::Resources::ResetForTests();
        Engine::Social::ResetForTests();
    }

    // The calls a Java class received, by method.
    static std::vector<Android::JavaCall> Calls(const char* className, const std::string& method) {
        return Android::JavaClassLoader::Lookup(className)->Calls(method);
    }
    static std::vector<Android::JavaCall> SocialCalls(const std::string& method) {
        return Calls(SocialJava::ClassName, method);
    }
    static void WaitForReplies() { Device::WaitForReplies(); }

    // A real local user and facade without settings.
    static std::shared_ptr<Modules::Gpgs::SocialGpgs> MakeFacade(
        const Modules::Gpgs::IGpgsSettings* settings = nullptr) {
        return std::make_shared<Modules::Gpgs::SocialGpgs>(std::make_shared<Modules::Gpgs::LocalUserGpgs>(), settings);
    }

    TestSupport::TemporaryFolder content{"gpgs-content"};
    TestSupport::TemporaryFolder data{"gpgs-data"};
};
