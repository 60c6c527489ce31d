// SDL audio device fed through an AudioFeed from the frame's end-of-frame hook.
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioFeed.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/EngineHooks.h"

namespace Engine {

namespace {

struct OutputState {
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<AudioFeed> feed;
    HookId hook = 0;
    // The frame side's buffers, kept so a frame allocates nothing once they have grown.
    std::vector<AudioVoice> sources;
    std::vector<MixVoice> voices;
};

OutputState& State() {
    static OutputState state;
    return state;
}

void FillDevice(void* userData, Uint8* stream, int length) {
    auto* feed = static_cast<AudioFeed*>(userData);
    feed->Render(std::span<int16_t>(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 2));
}

// The sound libraries SDL probes print their own complaints on stderr while no device answers; the engine says
// it in one line instead, so they talk to nothing meanwhile.
class QuietStderr {
public:
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
};

void HandOver() {
    OutputState& state = State();
    if (!state.feed) return;
    state.sources.clear();
    AudioSource::CollectVoices(state.sources);
    AudioMixer::FromSources(state.sources, state.voices);
    state.feed->Publish(state.voices);
}

}  // namespace

bool AudioOutput::Open(std::string& error) {
    OutputState& state = State();
    if (state.device) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // quit signals stay the engine's
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    state.feed = std::make_unique<AudioFeed>(kOutputRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = 1024;  // about 21 ms a callback: short enough to follow the frames, long enough not to starve
    wanted.callback = &FillDevice;
    wanted.userdata = state.feed.get();
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (state.device == 0) {
        error = SDL_GetError();
        state.feed.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state.hook = EngineHooks::AddEndOfFrameHook(&HandOver);
    SDL_PauseAudioDevice(state.device, 0);
    return true;
}

void AudioOutput::Close() {
    OutputState& state = State();
    EngineHooks::Remove(state.hook);
    state.hook = 0;
    if (state.device) {
        SDL_CloseAudioDevice(state.device);  // waits for a running callback, so the feed can go afterwards
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.device = 0;
    state.feed.reset();
    state.sources.clear();
    state.voices.clear();
}

bool AudioOutput::isOpen() { return State().device != 0; }

}  // namespace Engine
