// Test base for the interstitial screen: the service's A/B data, the screen's templates, creatives written to a
// temporary folder (a 100-frame video at 10 frames per second, a page, a PNG end card) and whole-frame stepping.
#pragma once

#include <fstream>

#include "ads/crosspromo/api/test/TestAdData.h"
#include "ads/crosspromo/ui/CrossPromoTemplates.h"
#include "ads/crosspromo/ui/InterstitialViewController.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/video/VideoFile.h"
#include "sdks/adjust/AdjustSdk.h"
#include "telemetry/adjust/XUAdjustSettings.h"
#include "tests/ads/crosspromo/CrossPromoServiceFixture.h"

// A cached file as the cache hands it out: a path and a count.
class CreativeFile final : public CrossPromo::Content::IContentFileDescriptor {
public:
    // The path is taken as given and not checked; the file has to be written before the descriptor
    // is used.
    explicit CreativeFile(std::string path) : path(std::move(path)) {}
    const std::optional<std::string>& Path() const override { return path; }
    const std::optional<std::string>& ETag() const override { return eTag; }
    int ReferenceCount() const override { return count; }
    void RetainReference() override { ++count; }
    void ReleaseReference() override { --count; }
    std::optional<std::string> path, eTag;
    int count = 1;
};

// A test makes creatives with the file helpers, joins them in Content, opens the screen with Show
// and moves time on with Frames or Seconds. Impression results gather in the results list and
// attribution calls in the Adjust fake, both read after stepping. SetUp has already started the
// service.
class InterstitialFixture : public CrossPromoServiceFixture {
protected:
    using FilePtr = std::shared_ptr<CrossPromo::Content::IContentFileDescriptor>;
    using View = CrossPromo::InterstitialViewController;
    // At 0.05 s a step, the 10 frames per second video advances one picture every two steps, and
    // its 100 frames last 10 seconds or 200 steps.
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        CrossPromoServiceFixture::SetUp();
        // Emptied before registering, so templates left by an earlier test cannot mix with the
        // screen's own; Show loads its screen from this set.
        Engine::Templates::Reset();
        CrossPromoTemplates::Register();
        // Clears the recorded calls, so AttributionEvents returns only those of the present test.
        com::adjust::sdk::Adjust::ResetForTests();
        Modules::Adjust::XUAdjustSettings::Instance()->eventTokenList = {{"ingameads", "tok-ingameads"}};
        // Last, so the service starts with the templates and the event token in place.
        Start();
    }
    void TearDown() override {
        Engine::Templates::Reset();
        com::adjust::sdk::Adjust::ResetForTests();
        // The base is taken down last, in the reverse of SetUp.
        CrossPromoServiceFixture::TearDown();
    }

    FilePtr VideoFile(uint32_t frames = 100) {
        Engine::VideoFile video;
        video.width = 16;
        video.height = 9;
        video.frameRate = 10;
        video.frameCount = frames;
        for (uint32_t i = 0; i < frames; ++i) {
            for (int p = 0; p < 16 * 9; ++p) {
                // Three bytes a pixel, with the first rising by one each frame: 40 in frame 0 and
                // 139 in frame 99, so a frame can be told by its colour. The byte wraps to 0 at
                // frame 216, and colours repeat from frame 256.
                video.frames.insert(video.frames.end(), {static_cast<uint8_t>(40 + i), 90, 160});
            }
        }
        // The name is fixed, so a second call in the same test overwrites the first video. The
        // page and the end card work the same way.
        const std::string path = folder.string() + "/video.mp4";
        Engine::VideoFile::Write(path, video);
        return std::make_shared<CreativeFile>(path);
    }
    FilePtr PageFile() {
        const std::string path = folder.string() + "/page.html";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the descriptor is returned.
        std::ofstream(path) << "<html><body>play me</body></html>";
        return std::make_shared<CreativeFile>(path);
    }
    // A warm 3:2 end card with a darker band, so its placement shows in a picture.
    FilePtr EndCardFile() {
        auto texture = Engine::Object::Create<Engine::Texture2D>(300, 200);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                // Rows 71 to 129 of the 200, a band across the middle.
                const bool band = y > 70 && y < 130;
                texture->SetPixel(x, y,
                                  band ? Engine::Color(0.45f, 0.25f, 0.15f, 1) : Engine::Color(0.95f, 0.7f, 0.35f, 1));
            }
        }
        texture->Apply();
        const std::string path = folder.string() + "/card.jpg";
        EXPECT_TRUE(texture->WritePng(path));
        return std::make_shared<CreativeFile>(path);
    }

    // Pass null for a creative the ad should lack. The content takes its own hold on each file
    // given.
    std::shared_ptr<CrossPromo::Sources::InterstitialAdContent> Content(FilePtr video, FilePtr page, FilePtr image,
                                                                        std::string storeId = "com.maker.latte") {
        auto record = std::make_shared<CrossPromo::ApiClient::Test::InterstitialAdData>();
        record->appId = "com.maker.latte";
        record->appName = "Latte Land";
        record->storeId = storeId;
        record->promotionName = "latte-spring";
        auto content = std::make_shared<CrossPromo::Sources::InterstitialAdContent>(record, video, page, image);
        content->Placement = "Interstitial";
        // The callback captures the fixture, so the content must not report a result after the
        // test has ended.
        content->AddImpressionCallback([this](const CrossPromo::AdImpressionResult& r) { results.push_back(r); });
        return content;
    }
    Engine::Ref<View> Show(const std::shared_ptr<CrossPromo::Sources::InterstitialAdContent>& content) {
        auto screen =
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("InterstitialPromo/InterstitialView"));
        auto view = screen->GetComponent<View>();
        // The ad is handed over before any frame is stepped, so the caller decides with Frames how
        // far the screen gets.
        view->ShowAd(content);
        return view;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(kFrame);
    }
    // Rounded to the nearest step, because the division can fall just under a whole number and a
    // plain cast would then lose a frame. 0.12 s gives 2.4 and so 2 steps.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& part) {
        // Looks at the part's own flag only: one under an inactive parent still counts as shown,
        // and a null reference counts as not shown.
        return part && part->gameObject()->activeSelf();
    }
    // Runs the button's listeners directly, without a pointer or hit test, so a hidden or covered
    // button answers too. Check Shown first where that matters.
    static void Click(const Engine::Ref<Engine::UI::Button>& button) { button->onClick().Invoke(); }
    static std::vector<com::adjust::sdk::AdjustCall> AttributionEvents() {
        return com::adjust::sdk::Adjust::Calls("trackEvent");
    }

    // A member, so it exists before SetUp creates anything and outlives TearDown.
    Engine::TestWorld world;
    std::vector<CrossPromo::AdImpressionResult> results;
};
