// Voice hand-over with position continuity; the audio thread never blocks on the frame.
#include "engine/audio/AudioFeed.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

// How far apart two positions of one voice are; round the loop for looping clips.
double Distance(const MixVoice& voice, double a, double b) {
    double distance = std::fabs(a - b);
    if (voice.loop && voice.samples && voice.channels > 0 && voice.frequency > 0) {
        const double length =
            static_cast<double>(voice.samples->size() / static_cast<size_t>(voice.channels)) / voice.frequency;
        if (length > 0.0) distance = std::fmin(distance, length - std::fmod(distance, length));
    }
    return distance;
}

}  // namespace

void AudioFeed::Publish(std::vector<MixVoice>& voices) {
    std::lock_guard lock(exchange);
    pending.swap(voices);
    hasPending = true;
}

void AudioFeed::Render(std::span<int16_t> out) {
    bool fresh = false;
    {
        std::unique_lock lock(exchange, std::try_to_lock);
        if (lock.owns_lock() && hasPending) {
            incoming.swap(pending);
            hasPending = false;
            fresh = true;
        }
    }
    if (fresh) Adopt(incoming);
    mixer.Mix(playing, out);
}

void AudioFeed::Adopt(std::vector<MixVoice>& voices) {
    for (MixVoice& voice : voices) {
        for (const MixVoice& heard : playing) {
            if (heard.id != voice.id) continue;
            if (Distance(voice, heard.time, voice.time) <= kResyncSeconds) {
                voice.time = heard.time;
                voice.ended = heard.ended;
            }
            break;
        }
    }
    playing.swap(voices);
    voices.clear();  // what is no longer heard lets go of its samples
}

}  // namespace Engine
