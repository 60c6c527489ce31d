// The hand-over between the frame and the audio thread: the frame publishes what is heard without waiting, the
// audio thread mixes from its own play positions so sound runs on smoothly between frames.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioFeed {
public:
    // A voice whose frame position differs from the audio thread's by more than this was moved (a seek, a
    // restart) and jumps there; closer ones keep the audio thread's position.
    static constexpr double kResyncSeconds = 0.25;

    explicit AudioFeed(int outputRate) : mixer(outputRate) {}

    // Main thread, once a frame: this frame's voices. voices is swapped with a spare buffer (its storage comes
    // back for the next frame); the call holds a lock only for that swap and never waits for mixing.
    void Publish(std::vector<MixVoice>& voices);
    // Audio thread: mixes the next out.size() / 2 stereo frames. Takes the latest published voices when the
    // frame side is not publishing at that moment, else mixes on with the voices it has.
    void Render(std::span<int16_t> out);

private:
    void Adopt(std::vector<MixVoice>& incoming);

    std::mutex exchange;  // guards pending and hasPending
    std::vector<MixVoice> pending;
    bool hasPending = false;
    // The audio thread's own.
    std::vector<MixVoice> playing;
    std::vector<MixVoice> incoming;
    AudioMixer mixer;
};

}  // namespace Engine
