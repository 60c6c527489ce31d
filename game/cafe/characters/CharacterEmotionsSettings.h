// One customer kind's faces: the still face-part textures of each animation state and the face parts that flip
// through frames while a state lasts.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "game/cafe/characters/CharacterEnums.h"

class CharacterEmotionsSettings : public Engine::ScriptableObject {
public:
    static constexpr const char* FileName = "CharacterEmotionsSettings";

    struct CharacterEmotionSettings {
        CharacterEmotionObjectType emotionObjectType = CharacterEmotionObjectType::None;
        Engine::Ref<Engine::Texture2D> texture;
    };

    struct SpriteSwitchSettings {
        Engine::Ref<Engine::Texture2D> sprite;
        bool isRandomDelay = false;
        float switchDelay = 0.0f;          // seconds the frame shows
        Engine::Vector2 switchDelayRange;  // x..y seconds, when the delay is random
    };

    struct CharacterEmotionAnimationSettings {
        CharacterEmotionObjectType emotionObjectType = CharacterEmotionObjectType::None;
        std::vector<SpriteSwitchSettings> spritesSettings;
        bool isRandomSequence = false;
    };

    // One animated face part while it plays.
    struct PlayingAnimationSettings {
        std::vector<SpriteSwitchSettings> settings;
        int currentTextureIndex = -1;
        float currentDelay = 0.0f;        // seconds the current frame shows
        float currentPlayingTime = 0.0f;  // seconds it has shown
        bool isRandomSequence = false;
        Engine::Ref<Engine::SkinnedMeshRenderer> renderer;

        // The next frame (uniformly random, or the following one cyclically) with its delay, shown at once.
        void SwitchImage();
        void Update(float time) { currentPlayingTime += time; }
        bool IsPlaying() const { return currentPlayingTime < currentDelay; }
    };

    using Renderers = std::map<CharacterEmotionObjectType, Engine::Ref<Engine::SkinnedMeshRenderer>>;

    std::map<CharacterStateType, std::vector<CharacterEmotionSettings>> emotionsSettings;
    std::map<CharacterStateType, std::vector<CharacterEmotionAnimationSettings>> emotionsAnimations;

    // Puts the state's still textures on the face parts that have a renderer, and returns the state's animated
    // face parts that have one, each already showing its first frame. Face parts without a renderer and
    // animations without frames are skipped.
    std::vector<PlayingAnimationSettings> SetSettingsByAnimationType(CharacterStateType animationType,
                                                                     const Renderers& renderers) const;

    // {"emotionsSettings": {"<state>": [{"emotionObjectType", "texture": "<path>"}]},
    //  "emotionsAnimations": {"<state>": [{"emotionObjectType", "isRandomSequence", "spritesSettings":
    //  [{"sprite": "<path>", "isRandomDelay", "switchDelay", "switchDelayRange": {"x", "y"}}]}]}}; states and
    // face parts by member name. A value that does not fit throws FormatException, which drops the asset.
    static void FromJson(CharacterEmotionsSettings& asset, const nlohmann::json& document);
    static void RegisterAsset();
};
