// Sound on the desktop: the audio device plays the mix of what the audio sources make heard, on the device's own
// thread; each frame hands its voices over without waiting for it.
#pragma once

#include <string>

namespace Engine {

class AudioOutput {
public:
    AudioOutput() = delete;

    static constexpr int kOutputRate = 48000;

    // Opens the default playback device (16-bit stereo at kOutputRate) and hooks the hand-over into the end of
    // every frame. False, with the audio system's reason in error, when no device can be opened.
    static bool Open(std::string& error);
    // Stops the device and removes the hook; nothing when it is not open.
    static void Close();
    static bool isOpen();
};

}  // namespace Engine
