// Reaching the advertising manager: none until one is registered, then the registered one.
#include <gtest/gtest.h>

#include "ads/advertising/AdvertisingManager.h"
#include "framework/ioc/Services.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"

namespace {

using Modules::Advertising::AdvertisingManager;
using Modules::General::Abstraction::IAdvertisingManager;
using Scripted = AdvertisingTests::ScriptedAdvertisingManager;

class AdvertisingManagerInstance : public ::testing::Test {
protected:
    void SetUp() override { Modules::General::Services::ResetForTests(); }
    void TearDown() override { Modules::General::Services::ResetForTests(); }
};

TEST_F(AdvertisingManagerInstance, IsNoneUntilAManagerIsRegisteredThenThatManager) {
    EXPECT_EQ(AdvertisingManager::Instance(), nullptr);
    EXPECT_EQ(AdvertisingManager::Instance(), nullptr);  // asked again, still none
    auto first = std::make_shared<Scripted>();
    Modules::General::Services::CreateServiceSingleton<IAdvertisingManager, Scripted>(first);
    EXPECT_EQ(AdvertisingManager::Instance(), first);
}

}  // namespace
