// Test base for the in-game video window: the service with a video source fed by the fake client (its videos in
// the engine's video format, 100 frames at 10 per second), and frames of 0.1 s.
#pragma once

#include <fstream>
#include <iterator>

#include "ads/crosspromo/InGameVideoViewController.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/video/VideoFile.h"
#include "tests/ads/crosspromo/CrossPromoServiceFixture.h"

// The bytes of a playable video in the engine's format, 32 x 18 at 10 frames per second: blue with an amber
// stripe, the blue brightening frame by frame.
inline std::string TestVideoBytes(const std::string& scratchFolder, uint32_t frames = 100) {
    Engine::VideoFile video;
    video.width = 32;
    video.height = 18;
    video.frameRate = 10;
    video.frameCount = frames;
    for (uint32_t i = 0; i < frames; ++i) {
        for (int p = 0; p < 32 * 18; ++p) {
            const bool stripe = (p % 32) / 8 == 1;
            video.frames.insert(video.frames.end(),
                                {static_cast<uint8_t>(stripe ? 240 : 30), static_cast<uint8_t>(stripe ? 190 : 90 + i),
                                 static_cast<uint8_t>(stripe ? 60 : 200)});
        }
    }
    const std::string path = scratchFolder + "/source.bdvf";
    Engine::VideoFile::Write(path, video);
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class InGameVideoWindowFixture : public CrossPromoServiceFixture {
protected:
    using Window = CrossPromo::InGameVideoViewController;
    using Status = CrossPromo::InGameVideoViewStatus;

    static constexpr const char* VideoUrl = "https://cdn/a-p.mp4";

    std::string VideoBytes(uint32_t frames = 100) { return TestVideoBytes(folder.string(), frames); }
    // The service started with one promoted app's video ready in the source.
    void StartWithReadyVideo() {
        client->creatives[VideoUrl] = VideoBytes();
        Start();
        client->Deliver(R"({"xPromo_Window": [)" + Promotion("a", 1, Video("a")) + "]}");
        ASSERT_TRUE(FramesUntil([&] { return service->IsAdAvailable(AdType::InGameVideo); }));
    }
    Engine::Ref<Window> OpenWindow(CrossPromo::Placement placement = CrossPromo::Placement::MainMenu) {
        auto object = Engine::GameObject::Create("InGameVideoView");
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(240, 320));
        auto window = object->AddComponent<Window>();
        window->placement = placement;
        object->SetActive(true);
        return window;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.1f);
    }
    static bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    Engine::TestWorld world;
};
