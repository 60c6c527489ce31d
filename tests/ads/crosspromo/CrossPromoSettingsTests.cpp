// The module's settings: the store's credentials, the client they make, and the shipped assets.
#include <gtest/gtest.h>

#include "ads/crosspromo/CrossPromoSettings.h"
#include "ads/crosspromo/InternalSettings.h"
#include "ads/crosspromo/api/ApiClient.h"
#include "core/errors/Exception.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/EngineSingleton.h"
#include "framework/ioc/Services.h"

using CrossPromo::CrossPromoSettings;
using CrossPromo::InternalSettings;
using Modules::General::AndroidTarget;

namespace {

// Checks how the settings choose a credentials block, refuse incomplete values and build a client
// from the shipped assets. Services, singletons and loaded resources are shared by the whole
// process, so Reset runs before and after each test; otherwise an endpoint or asset set by one
// test would reach the next.
class CrossPromoSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Modules::General::Services::ResetForTests();
        Modules::General::Singletons::ResetAllForTests();
        Engine::Resources::ResetForTests();
    }
    // Members are built before SetUp runs, so this object already exists when the first Reset
    // happens. Tests that depend on the reset state create their own.
    Engine::Ref<CrossPromoSettings> settings = Engine::ScriptableObject::CreateInstance<CrossPromoSettings>();
};

}  // namespace

TEST_F(CrossPromoSettingsTest, EachStoreTargetTakesItsOwnBlock) {
    struct Case {
        AndroidTarget target;
        const char* appId;
    };
    const Case cases[] = {
        {AndroidTarget::GooglePlay, "play"}, {AndroidTarget::Amazon, "amazon"}, {AndroidTarget::Huawei, "huawei"}};
    for (const Case& c : cases) {
        // A new object for each target, because the first complete block chosen is kept: reusing
        // one would return "play" for all three rows.
        auto fresh = Engine::ScriptableObject::CreateInstance<CrossPromoSettings>();
        fresh->androidSettings = {"play", "s"};
        fresh->amazonSettings = {"amazon", "s"};
        fresh->huaweiSettings = {"huawei", "s"};
        // Filled with a value that no row expects, so a choice that fell through to the iOS block
        // would show.
        fresh->iosSettings = {"ios", "s"};
        EXPECT_EQ(fresh->Settings(c.target).AppId, c.appId);
        // Asks for another store on purpose: after GooglePlay the answer to Amazon is still
        // "play".
        EXPECT_EQ(fresh->Settings(AndroidTarget::Amazon).AppId, c.appId) << "the complete choice is kept";
    }
    // Uses the fixture's object, which has no choice kept yet, so the lookup really depends on the
    // target, and one without a block throws.
    EXPECT_THROW(settings->Settings(AndroidTarget::Samsung), Core::NotImplementedException);
}

TEST_F(CrossPromoSettingsTest, AMissingValueNamesItselfInOrder) {
    struct Case {
        std::string endpoint, appId, secretKey, message;
    };
    // Each row fills in one more value than the row above. With all three empty only the endpoint
    // is named, so the checks run endpoint, app id, secret key and stop at the first gap.
    const Case cases[] = {{"", "", "", "Endpoint is null or empty."},
                          {"https://x/api", "", "", "AppId is null or empty."},
                          {"https://x/api", "app", "", "SecretKey is null or empty."}};
    for (const Case& c : cases) {
        // The endpoint lives in a singleton, so each row starts from a new one.
        Reset();
        InternalSettings::Instance()->endpoint = c.endpoint;
        auto fresh = Engine::ScriptableObject::CreateInstance<CrossPromoSettings>();
        // This is the block that CreateApiClient reads here: the last row gets past the AppId
        // check only because "app" was set in it.
        fresh->androidSettings = {c.appId, c.secretKey};
        try {
            fresh->CreateApiClient();
            ADD_FAILURE() << "expected " << c.message;
        } catch (const Core::NullReferenceException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(CrossPromoSettingsTest, TheShippedAssetsMakeADisconnectedClientOnLoopback) {
    // The content root comes first, since the assets registered below are looked up beneath it.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    CrossPromoSettings::RegisterAsset();
    InternalSettings::RegisterAsset();
    // These two stop the test when an asset was not found, before Instance() is used to read its
    // values.
    ASSERT_TRUE(CrossPromoSettings::DoesInstanceExist());
    ASSERT_TRUE(InternalSettings::DoesInstanceExist());
    EXPECT_EQ(InternalSettings::Instance()->Endpoint(), "http://127.0.0.1:9/api");
    EXPECT_FALSE(CrossPromoSettings::Instance()->IsDebug());

    auto client = CrossPromoSettings::Instance()->CreateApiClient();
    ASSERT_TRUE(client);
    // Making a client does not connect it; it stays disconnected and not ready.
    EXPECT_EQ(client->Status(), CrossPromo::ApiClient::ConnectionStatus::Disconnected);
    EXPECT_FALSE(client->IsReady());
}
