// Data asset of the pitchers: templates, icons and idle sounds, pouring and help settings, the stick template and
// the scripted paths of every picture.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/PitcherMoveType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/PourHelpType.h"
#include "gameplay/StickControlType.h"
#include "gameplay/SurfacePictureType.h"

class PitchersData : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Data/Pitchers";
    static constexpr const char* FileName = "Data_Pitchers";

    struct Info {
        Engine::Ref<Engine::Texture2D> icon;
        std::string path;  // resources path of the template, without extension
        // Authoring: deletes the path's extension text wherever it occurs.
        void RemoveExtension();
    };

    struct SoundInfo {
        // The known idle sound keys.
        static constexpr std::string_view keys[] = {"bees_loop"};
        std::string idleKey;
    };

    // Pull of the pitcher towards the mask while pouring; ranges as the remote setter checks them.
    struct AutoHelpInfo {
        static constexpr float MaxArea = 0.2f;
        static constexpr float MaxRadius = 0.02f;
        static constexpr int MinSteps = 1;
        static constexpr int MaxSteps = 10;
        static constexpr int MaxForce = 30;
        bool enabled = false;
        float area = 0.0f;      // 0 .. 0.2, texture-coordinate units
        float radius = 0.015f;  // 0 .. 0.02, texture-coordinate units
        int steps = 3;          // 1 .. 10
        int force = 10;         // 0 .. 30
    };

    PitchersData();

    // A type without an entry is KeyNotFoundException.
    const std::string& GetPitcherPath(PitcherType type) const;
    Engine::Ref<Engine::Texture2D> GetPitcherIcon(PitcherType type) const;
    // Exception "[PitchersData]: not exists AutoPitcher by surface <name>" when the picture has no scripted paths.
    Engine::Ref<AutoPitcherData> GetAutoPitcher(SurfacePictureType type) const;
    // The picture's scripted paths, none when it has none.
    Engine::Ref<AutoPitcherData> FindAutoPitcher(SurfacePictureType type) const;
    // The type's idle sound key, empty when it has none.
    std::string TryGetPitcherAudio(PitcherType type) const;
    // Authoring: replaces or adds the picture's scripted paths.
    void AddAutoPitcherData(SurfacePictureType type, Engine::Ref<AutoPitcherData> data);

    PitcherMoveType DefaultPitcherMovement() const { return defaultPitcherMovement; }
    float DelayBetweenColors() const { return delayBetweenColors; }
    float PitcherSlopeTime() const { return pitcherSlopeTime; }
    const std::string& StickPath() const { return stickPath.path; }
    float DefaultRecognitionScore() const { return defaultRecognitionScore; }
    Engine::Vector2 FingerOffset() const { return fingerOffset; }
    PourHelpType PourHelp() const { return pourHelp; }
    StickControlType StickControl() const { return stickControl; }
    const std::shared_ptr<AutoHelpInfo>& AutoHelpSettings() const { return autoHelpSettings; }

    // The remote configuration's setters. A value the pitchers cannot work with is logged to the engine log and
    // the previous value stays: a slope time that is not above 0, a movement type no pitcher can switch to (only
    // FingerMove, TouchMove and FollowMove can), an undefined pour help or stick control, an auto-help value
    // outside its range (each value on its own).
    void SetPitcherSlopeTime(float seconds);
    // The type first, then the offset text read as {"x", "y"}; a text that does not read logs
    // "Failed to parse json:\n<text>\n<error>" and keeps the old offset (the type is already set).
    void SetMovementParams(PitcherMoveType type, std::string_view offset);
    void SetPourHelp(PourHelpType value);
    void SetStickControl(StickControlType value);
    // Written into the existing settings object.
    void SetAutoHelpSettings(bool enabled, float area, float radius, int steps, int force);

    // See GameplayDataAssets.h for the document.
    static void FromJson(PitchersData& asset, const nlohmann::json& document);

private:
    std::map<PitcherType, Info> pitcherPaths;
    std::map<SurfacePictureType, Engine::Ref<AutoPitcherData>> autoPitcherDatas;
    PitcherMoveType defaultPitcherMovement = PitcherMoveType::FingerMove;
    std::map<PitcherType, SoundInfo> idleSoundKeys;
    float delayBetweenColors = 0.0f;  // extra approach time before a path of another liquid
    float pitcherSlopeTime = 1.2f;    // seconds of holding before the pitcher tilts fully and pours
    Info stickPath;
    float defaultRecognitionScore = 0.8f;  // 0 .. 1
    Engine::Vector2 fingerOffset{0.0f, -0.75f};
    PourHelpType pourHelp = PourHelpType::ShowOutOfMask;
    StickControlType stickControl = StickControlType::Tap;
    std::shared_ptr<AutoHelpInfo> autoHelpSettings;
};
