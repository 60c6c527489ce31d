// The persistent device id: derived once from the platform identifier and the salt, then read from the store;
// and the Android release read from the platform class.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "android/java/JavaVM.h"
#include "android/os/BuildVersion.h"
#include "core/errors/Exception.h"
#include "engine/device/SystemInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/DeviceInfo.h"
#include "tests/platform/device/DeviceFixture.h"

using Modules::General::DeviceInfo;

namespace {

constexpr const char* kSalt = "0123456789abcdef0123456789abcdef";

class DeviceInfoTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // The fixed salt makes the derived ids repeatable. It is set after the base's SetUp, which
        // registers the settings asset it is written to.
        Settings()->DeviceIdHashSalt = kSalt;
    }
    // The callback must run before RequestDeviceId returns. If it doesn't, the expectation fails
    // and the helper returns an empty string, so the calling test still runs on.
    std::string Request() {
        std::optional<std::string> given;
        DeviceInfo::RequestDeviceId([&](const std::string& id) { given = id; });
        EXPECT_TRUE(given.has_value()) << "the callback runs at once";
        return given.value_or("");
    }
    // A later launch: the process forgot its cache, the store kept its value.
    static void Relaunch() { DeviceInfo::ResetForTests(); }
};

}  // namespace

TEST_F(DeviceInfoTest, AFirstRunDerivesTheSaltedDigestAndStoresIt) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("A1B2C3-D4E5");
    // The literal digest pins how the identifier and the salt are combined. A change to the
    // derivation shows here, where it would otherwise give a device with an empty store a
    // different id.
    EXPECT_EQ(Request(), "7ad1bc1a3974112d1bfaf322920df3a7ad6073c0");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("deviceIdKey"), "7ad1bc1a3974112d1bfaf322920df3a7ad6073c0");
}

TEST_F(DeviceInfoTest, ALaterRunReadsTheStoredIdWithoutDeriving) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("A1B2C3-D4E5");
    const std::string first = Request();
    Relaunch();
    Engine::SystemInfo::SetDeviceUniqueIdentifier("ffff-0000");  // the platform identifier changed
    // Both inputs of the derivation now differ from the first run, so an equal id can only have
    // come from the store.
    Settings()->DeviceIdHashSalt = "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz";
    EXPECT_EQ(Request(), first);
    DeviceInfo::RequestDeviceId(nullptr);  // no callback: nothing to call
    EXPECT_EQ(Engine::PlayerPrefs::GetString("deviceIdKey"), first);
}

TEST_F(DeviceInfoTest, UpperAndLowerCaseIdentifiersGiveTheSameId) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("ABCDEF0123");
    const std::string upper = Request();
    // Both the stored value and the cached one must go. If either were left, the second request
    // would return the first id without looking at the lower-case identifier, and the test would
    // prove nothing.
    Engine::PlayerPrefs::DeleteAll();
    Relaunch();
    Engine::SystemInfo::SetDeviceUniqueIdentifier("abcdef0123");
    EXPECT_EQ(Request(), upper);
    EXPECT_EQ(upper.size(), 40u);
    EXPECT_EQ(upper.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(DeviceInfoTest, TheAsyncRequestOfACachedIdCompletesAtOnceWithoutTheStore) {
    const std::string id = Request();
    // Only the store is emptied and the cache is left, so the completed task shows that the cache
    // is asked first.
    Engine::PlayerPrefs::DeleteKey("deviceIdKey");
    auto task = DeviceInfo::RequestDeviceIdAsync(250);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), id);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("deviceIdKey")) << "a derivation would have stored it again";
}

TEST_F(DeviceInfoTest, TheAsyncRequestOfAFreshDeviceDerivesTheId) {
    Engine::SystemInfo::SetDeviceUniqueIdentifier("A1B2C3-D4E5");
    auto task = DeviceInfo::RequestDeviceIdAsync(250);
    ASSERT_TRUE(DriveUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "7ad1bc1a3974112d1bfaf322920df3a7ad6073c0");
}

TEST_F(DeviceInfoTest, TheShippedSaltIsThirtyTwoLowerCaseLettersAndDigits) {
    // The settings instance that holds the test's salt is dropped, and the content root is moved
    // to the shipped assets before the salt is read, so that the value checked is the shipped one.
    Modules::General::Singletons::ResetAllForTests();
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    const std::string salt = DeviceInfo::DeviceIdHashSalt();
    EXPECT_EQ(salt.size(), 32u);
    EXPECT_EQ(salt.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_EQ(salt, Modules::General::DeviceServicesSettings::DefaultDeviceIdHashSalt)
        << "the code default is the same";
}

TEST_F(DeviceInfoTest, TheOperatingSystemVersionIsReadFromThePlatformClassWithoutAttaching) {
    EXPECT_EQ(DeviceInfo::OperationSystemVersion(), Android::Os::BuildVersion::DefaultRelease);
    Android::Os::BuildVersion::SetRelease("5.1.1");
    EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "5.1.1");
    // A null release reads as an empty string, not as an error.
    Android::Os::BuildVersion::SetRelease(Android::JavaValue());
    EXPECT_EQ(DeviceInfo::OperationSystemVersion(), "");

    // The count is taken after the reads on the main thread, so an attach made by the worker would
    // be the only thing to change it.
    const uint64_t attachesBefore = Android::JavaVM::AttachCount();
    bool refused = false;
    std::thread worker([&] {
        try {
            DeviceInfo::OperationSystemVersion();
        } catch (const Core::InvalidOperationException&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused) << "a worker that is not attached is not attached for it";
    EXPECT_EQ(Android::JavaVM::AttachCount(), attachesBefore);
}
