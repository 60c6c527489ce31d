// The play state machine (stopped, playing, paused) and the position moved by the real frame time.
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Keeps one play position for a source's own clip and a separate time for each one-shot, and turns
// both into voices for the mixer. Play, Pause, UnPause and Stop only change the state and
// position; time passes in Advance, which LateUpdate calls and which uses Move to step a position
// and detect its end. CollectVoices then reads the result without changing it. One-shots ignore
// whether the clip is playing or stopped, but a paused source holds them and keeps them out of the
// voices.
float Clamped(float value, float min, float max) {
    // NaN compares false with both bounds, so an ordinary clamp could let it through into the
    // position arithmetic.
    if (std::isnan(value)) throw Core::ArgumentOutOfRangeException("value", "The value is not a number.");
    return Mathf::Clamp(value, min, max);
}

// Moves a position through a clip of the given length; false once a non-looping clip has run off either end.
bool Move(float& position, float delta, float pitch, float length, bool loop) {
    position += delta * pitch;
    if (loop) {
        position = length > 0.0f ? Mathf::Repeat(position, length) : 0.0f;
        // Float rounding can put a wrapped position on length itself: -1e-9 plus 2 is 2.0f. That
        // is the same point as 0.
        if (position >= length) position = 0.0f;
        return true;
    }
    // Only the end being played towards counts, so a forward clip may start at 0 and a backwards
    // one at length. At pitch 0 the position stands still and the clip never ends.
    if (pitch > 0.0f) return position < length;
    if (pitch < 0.0f) return position > 0.0f;
    return true;
}

}  // namespace

// State, position and one-shots are left out of the list on purpose: their member defaults make
// the copy stopped, at 0 and without shots.
AudioSource::AudioSource(const AudioSource& original)
    : SceneComponent(original),
      clipRef(original.clipRef),
      outputGroup(original.outputGroup),
      looping(original.looping),
      priorityValue(original.priorityValue),
      volumeValue(original.volumeValue),
      pitchValue(original.pitchValue),
      pan(original.pan),
      blend(original.blend),
      doppler(original.doppler),
      spreadDegrees(original.spreadDegrees),
      rolloff(original.rolloff),
      minDist(original.minDist),
      maxDist(original.maxDist),
      muted(original.muted),
      autoPlay(original.autoPlay) {}

void AudioSource::SetClip(Ref<AudioClip> value) {
    // The position is in seconds of the old clip, so it cannot carry over. This holds even when
    // the same clip is set again.
    state = State::Stopped;
    position = 0.0f;
    clipRef = std::move(value);
}

void AudioSource::SetPriority(int value) { priorityValue = Mathf::Clamp(value, 0, 256); }
void AudioSource::SetVolume(float value) { volumeValue = Clamped(value, 0.0f, 1.0f); }
void AudioSource::SetPitch(float value) { pitchValue = Clamped(value, -3.0f, 3.0f); }
void AudioSource::SetPanStereo(float value) { pan = Clamped(value, -1.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float value) { blend = Clamped(value, 0.0f, 1.0f); }
void AudioSource::SetDopplerLevel(float value) { doppler = Clamped(value, 0.0f, 5.0f); }
void AudioSource::SetSpread(float value) { spreadDegrees = Clamped(value, 0.0f, 360.0f); }
void AudioSource::SetMinDistance(float value) { minDist = Clamped(value, 0.0f, Mathf::Infinity); }
void AudioSource::SetMaxDistance(float value) { maxDist = Clamped(value, 0.0f, Mathf::Infinity); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("The audio source on \"" + name() + "\" is disabled or inactive; it cannot play.",
                          Ref<Object>(this));
        return;
    }
    auto* playing = clipRef.Get();
    if (!playing) return;
    // A stopped source keeps its position, which lets SetTime before Play choose the start.
    if (state != State::Stopped) position = 0.0f;
    // Playing backwards from 0 would end at the first Advance, so a 3-second clip at pitch -1
    // starts at 3. A position set by SetTime above 0 is kept.
    if (pitchValue < 0.0f && position == 0.0f) position = playing->length();
    state = State::Playing;
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::UnPause() {
    if (state == State::Paused) state = State::Playing;
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0.0f;
    shots.clear();
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale) {
    auto* shot = oneShotClip.Get();
    if (!shot) {
        Debug::LogError("PlayOneShot was given no clip.", Ref<Object>(this));
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("The audio source on \"" + name() + "\" is disabled or inactive; it cannot play.",
                          Ref<Object>(this));
        return;
    }
    // The start is fixed by the pitch at this moment, while later movement follows the source's
    // current pitch. A shot fired on a paused source is stored and waits for the source to leave
    // that state.
    shots.push_back({std::move(oneShotClip), volumeScale, pitchValue < 0.0f ? shot->length() : 0.0f});
}

void AudioSource::SetTime(float seconds) {
    if (std::isnan(seconds)) throw Core::ArgumentOutOfRangeException("value", "The time is not a number.");
    auto* current = clipRef.Get();
    // The end itself is allowed: 5 seconds into a 3-second clip becomes 3, from which backwards
    // play can start and forward play ends at the next Advance.
    position = current ? Mathf::Clamp(seconds, 0.0f, current->length()) : 0.0f;
}

void AudioSource::OnEnable() {
    if (autoPlay && clipRef) Play();
}

// A source that stops being heard when switched off matches what a player expects of a silent object.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Advance(float seconds) {
    if (state == State::Playing) {
        auto* current = clipRef.Get();
        // A clip that no longer resolves stops the source just as reaching the end does.
        if (!current || !Move(position, seconds, pitchValue, current->length(), looping)) {
            state = State::Stopped;
            position = 0.0f;
        }
    }
    if (state == State::Paused) return;
    // The predicate moves each shot on as well as testing it. Loop is passed as false, so shots
    // end even on a looping source.
    std::erase_if(shots, [&](OneShot& shot) {
        auto* shotClip = shot.clip.Get();
        return !shotClip || !Move(shot.time, seconds, pitchValue, shotClip->length(), false);
    });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) {
    for (Object* object : Detail::AllObjects()) {
        // Objects no longer alive can still be listed, so this comes before the cast.
        if (!Detail::IsAlive(*object)) continue;
        auto* source = dynamic_cast<AudioSource*>(object);
        if (!source) continue;
        // Muted sources still give voices, at volume 0, so unmuting brings them in at the right
        // place.
        const float heard = source->muted ? 0.0f : source->volumeValue;
        if (source->state == State::Playing && source->clipRef) {
            out.push_back({Ref<AudioSource>(source), source->clipRef, source->position, heard, source->pitchValue,
                           source->pan, source->looping, false});
        }
        if (source->state == State::Paused) continue;
        for (const OneShot& shot : source->shots) {
            out.push_back({Ref<AudioSource>(source), shot.clip, shot.time, heard * shot.volumeScale, source->pitchValue,
                           source->pan, false, true});
        }
    }
}

}  // namespace Engine
