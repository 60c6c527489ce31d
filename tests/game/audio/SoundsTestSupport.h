// Shared arrangement of the sound tests: configs over silent clips and the two sound templates.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundsManager.h"
#include "game/flow/Paths.h"

namespace SoundsTests {

// A config over a silent clip of that many seconds (1000 samples a second).
inline Engine::Ref<SoundConfig> Config(float seconds, bool loop, bool isSound, float volume = 0.8f) {
    auto config = Engine::ScriptableObject::CreateInstance<SoundConfig>();
    config->Initialize(Engine::AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000));
    config->loop = loop;
    config->isSound = isSound;
    config->volume = volume;
    return config;
}

// A bare player template and the sounds manager's template, which configure fills each time it is built.
inline void RegisterTemplates(std::function<void(SoundsManager&)> configure) {
    Engine::Resources::RegisterTemplate("Templates/Sounds/Player", [] {
        auto object = Engine::GameObject::Create("Player");
        object->AddComponent<Engine::AudioSource>();
        object->AddComponent<AudioSourceWrapper>();
        return object;
    });
    Engine::Resources::RegisterTemplate(std::string(Paths::Sounds::SoundsManager), [configure] {
        auto object = Engine::GameObject::Create("SoundsManager");
        auto manager = object->AddComponent<SoundsManager>();
        manager->audioSourceWrapperTemplate =
            Engine::Resources::Load<Engine::GameObject>("Templates/Sounds/Player")->GetComponent<AudioSourceWrapper>();
        configure(*manager);
        return object;
    });
}

}  // namespace SoundsTests
