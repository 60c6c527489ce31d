// The engine's video player over its own file format: preparation at the next frame, playing with the real-time
// frame clock, the end of the video, and files that do not parse.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::VideoPlayer;

// Writes short clips to a temporary folder, plays them by stepping the frame loop, and notes the
// player's signals as words in one shared list. A test makes a player with Player(), calls Play()
// or Prepare(), gives it one frame to prepare, and then steps further and checks the frame number,
// the state and the list. The last header test bypasses the player and hands a file built by hand
// to the reader.
class VideoPlayerTest : public ::testing::Test {
protected:
    // A 2x1 video of `count` frames at 10 frames per second; frame i is grey level i.
    std::string WriteVideo(uint32_t count) {
        Engine::VideoFile video;
        video.width = 2;
        video.height = 1;
        video.frameRate = 10;
        video.frameCount = count;
        // Six bytes make one frame: 2 x 1 pixels of three channels each. The cast keeps the low
        // eight bits, so grey levels would repeat from frame 256 on.
        for (uint32_t i = 0; i < count; ++i) video.frames.insert(video.frames.end(), 6, static_cast<uint8_t>(i));
        const std::string path = folder.string() + "/clip.mp4";
        EXPECT_TRUE(Engine::VideoFile::Write(path, video));
        return path;
    }
    Engine::Ref<VideoPlayer> Player(const std::string& url) {
        auto player = Engine::GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->SetSource(Engine::VideoSource::Url);
        player->SetUrl(url);
        player->prepareCompleted.Subscribe([this](VideoPlayer&) { events.push_back("prepared"); });
        player->errorReceived.Subscribe([this](VideoPlayer&, const std::string&) { events.push_back("error"); });
        player->loopPointReached.Subscribe([this](VideoPlayer&) { events.push_back("end"); });
        return player;
    }
    // The default step of 0.1 seconds is the length of one video frame at 10 frames per second, so
    // a prepared, playing video advances one frame per step.
    static void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(seconds);
    }

    Engine::TestWorld world;
    TestSupport::TemporaryFolder folder{"video-player"};
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlayBeforePreparationPlaysOnceThePlayerIsPrepared) {
    auto player = Player("file://" + WriteVideo(5));
    player->Play();
    EXPECT_FALSE(player->isPrepared());
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(player->frameCount(), 5u);
    EXPECT_EQ(player->texture()->width(), 2);
    // The step before this one was used up by the preparation and left the video at frame 0, so
    // two more lead to frame 2. Its red value of 2 proves that the texture follows the frame
    // number.
    Frames(2);
    EXPECT_EQ(player->frame(), 2);
    EXPECT_EQ(player->texture()->GetPixels32()[0].r, 2);
}

TEST_F(VideoPlayerTest, TheEndRaisesTheLoopPointAndStopsOnTheLastFrameUnlessLooping) {
    // The looping pass has to come last. Its player goes on playing in the world and would add
    // another "end" to the shared list during a later pass, while the player that does not loop
    // has stopped.
    for (bool looping : {false, true}) {
        events.clear();
        auto player = Player(WriteVideo(3));
        player->SetLooping(looping);
        player->Play();
        Frames(1);
        // From frame 0 the three steps lead to frame 1, to frame 2 and past the end: back to 0
        // when looping, otherwise held on 2.
        Frames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"prepared", "end"})) << looping;
        EXPECT_EQ(player->isPlaying(), looping);
        EXPECT_EQ(player->frame(), looping ? 0 : 2);
    }
}

TEST_F(VideoPlayerTest, TheTimeScaleDoesNotSlowTheVideo) {
    auto player = Player(WriteVideo(10));
    player->Play();
    Frames(1);
    Engine::Time::SetTimeScale(0.0f);
    Frames(3);
    // The scale is a static setting, so it is put back once the three steps at zero have run.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(player->frame(), 3);
}

TEST_F(VideoPlayerTest, AFileWhoseHeaderDoesNotParseRaisesTheError) {
    const std::string path = folder.string() + "/text.mp4";
    std::ofstream(path) << "creative of https://cdn/a.mp4";
    // A file with the wrong content and a file that does not exist must look the same to the
    // listener.
    for (const std::string& url : {path, folder.string() + "/missing.mp4"}) {
        events.clear();
        auto player = Player(url);
        player->Play();
        // The second step shows that the error is raised once and not again every frame.
        Frames(2);
        EXPECT_EQ(events, std::vector<std::string>{"error"}) << url;
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->frame(), -1);
    }
}

// A header whose frame size times frame count passes 64 bits: multiplied, it would wrap to 23,384 bytes, which
// the file holds; the file must still be found short.
TEST_F(VideoPlayerTest, AHeaderDeclaringMoreFramesThanAnyFileHoldsIsRefused) {
    // One frame takes 30865 x 65000 x 3 = 6,018,675,000 bytes. Times the count that is
    // 18,446,744,073,709,575,000, which is 23,384 more than 2 to the power of 64.
    const uint32_t width = 30865, height = 65000, rate = 10, count = 3064917789u;
    std::string bytes = "BDVF";
    // The fields follow the four-byte tag with the low byte first: width 30865 is 0x7891 and is
    // written as 91 78. With sizes 2, 2, 2 and 4 the header is 14 bytes long.
    for (auto [value, size] : {std::pair{width, 2}, {height, 2}, {rate, 2}, {count, 4}}) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    bytes.append(23384, '\x01');
    const std::string path = folder.string() + "/huge.mp4";
    std::ofstream(path, std::ios::binary) << bytes;
    std::string error;
    EXPECT_FALSE(Engine::VideoFile::Read(path, error));
    EXPECT_EQ(error, "The video file ends before its last frame: " + path);
}

TEST_F(VideoPlayerTest, StopDiscardsThePreparationAndSeekingClampsToTheVideo) {
    auto player = Player(WriteVideo(4));
    player->Play();
    // Stop comes before any frame has run, so the pending preparation is dropped and the next two
    // frames raise nothing.
    player->Stop();
    Frames(2);
    EXPECT_TRUE(events.empty());
    player->Prepare();
    Frames(1);
    // Four frames are numbered 0 to 3, so 99 becomes 3. The player was prepared but not told to
    // play, and seeking does not start it.
    player->SetFrame(99);
    EXPECT_EQ(player->frame(), 3);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
