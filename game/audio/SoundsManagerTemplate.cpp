// Building the sounds manager's template from the table of the game's sounds.
#include "game/audio/SoundsManagerTemplate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "game/audio/SoundsKeys.h"
#include "game/audio/SoundsManager.h"
#include "game/flow/Paths.h"

namespace SoundsManagerTemplate {

namespace {

using namespace SoundsKeys;

struct SoundEntry {
    std::string_view key;
    float volume = 1.0f;
    bool loop = false;
    bool isSound = true;
    int limit = 0;  // the most players of the key at once; 0 for no limit
};

// Every sound plays flat (spatial blend 0): the game is seen through one fixed camera and its sounds belong to
// the screen. Keys that fire in bursts are limited so they never drown the rest.
constexpr SoundEntry kSounds[] = {
    {Music, 0.5f, true, false, 1},
    {Click, 0.8f, false, true, 2},
    {CustomerStrangeEmotionHello},
    {CustomerGirlHello},
    {CustomerBoyMotionHello},
    {CustomerWomenHello},
    {CustomerManEmotionHello},
    {CustomerCorvessaHello},
    {CustomerCorvessaStar1},
    {CustomerCorvessaStar2},
    {CustomerCorvessaStar3},
    {Applause, 0.8f},
    {CustomerFeemaleHello},
    {CustomerFeemaleStar1},
    {CustomerFeemaleStar2},
    {CustomerFeemaleStar3},
    {CustomerVampireHello},
    {CustomerVampireStar1},
    {CustomerVampireStar2},
    {CustomerVampireStar3},
    {CustomerDraft},
    {CustomerEnter, 0.7f},
    {CustomerCupPutUp},
    {ZoomIn, 0.7f},
    {DesignComplete},
    {PopupResult},
    {CounterProgress, 0.6f, false, true, 1},
    {"star01"},
    {"star02"},
    {"star03"},
    {StarsCollect, 0.8f, false, true, 3},
    {Money, 0.8f, false, true, 3},
    {KeyCollect},
    {ConfettiDrop},
    {GiftOpen},
    {ChestOpen},
    {ChestRespawn},
    {ShowRespawnObjects},
    {LiquidSwitch},
    {LiquidCoffee, 0.7f},
    {LiquidCoffeeLooped, 0.7f, true},
    {LiquidColor, 0.7f},
    {LiquidMilk, 0.7f},
    {LiquidHoney, 0.7f},
    {BeesLoop, 0.5f, true},
    {InstrumentRespawn},
    {InstrumentDestroy},
    {StickSwitch},
    {StickMoveLoop, 0.6f, true},
    {DecorateFallDown, 0.8f, false, true, 2},
    {DecorateTubeRespawn},
    {DecorateTubeActivation},
    {CupJumpIdle, 0.6f, false, true, 1},
};

Engine::Ref<SoundConfig> ConfigFor(const SoundEntry& entry) {
    auto clip = Engine::Resources::Load<Engine::AudioClip>(std::string(ClipsFolder) + std::string(entry.key));
    if (!clip) return {};
    auto config = Engine::ScriptableObject::CreateInstance<SoundConfig>();
    config->SetName(std::string(entry.key));
    config->Initialize(clip);
    config->volume = entry.volume;
    config->loop = entry.loop;
    config->isSound = entry.isSound;
    config->spatialBlend = 0.0f;
    return config;
}

std::map<std::string, Engine::Ref<SoundConfig>> LoadConfigs() {
    std::map<std::string, Engine::Ref<SoundConfig>> configs;
    for (const auto& entry : kSounds) {
        if (auto config = ConfigFor(entry)) configs[std::string(entry.key)] = config;
    }
    return configs;
}

Engine::Ref<Engine::GameObject> Build(const std::map<std::string, Engine::Ref<SoundConfig>>& configs) {
    auto root = Engine::GameObject::Create("SoundsManager");
    auto manager = root->AddComponent<SoundsManager>();
    manager->soundConfigs = configs;
    for (const auto& entry : kSounds) {
        if (entry.limit > 0) manager->soundsLimiter[std::string(entry.key)] = entry.limit;
    }
    if (auto player = Engine::Resources::Load<Engine::GameObject>(PlayerPath)) {
        manager->audioSourceWrapperTemplate = player->GetComponent<AudioSourceWrapper>();
    }
    manager->maxSoundsCount = MaxSoundsCount;
    return root;
}

Engine::Ref<Engine::GameObject> BuildPlayer() {
    auto root = Engine::GameObject::Create("SoundPlayer");
    auto source = root->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    root->AddComponent<AudioSourceWrapper>()->source = source;
    return root;
}

}  // namespace

void Register() {
    Engine::Resources::RegisterTemplate(PlayerPath, &BuildPlayer);
    // The configs are assets: loaded once, on the template's first build, and shared by the template and every
    // copy, so a clip that does not load is reported once.
    auto configs = std::make_shared<std::optional<std::map<std::string, Engine::Ref<SoundConfig>>>>();
    Engine::Resources::RegisterTemplate(Paths::Sounds::SoundsManager, [configs] {
        if (!*configs) *configs = LoadConfigs();
        return Build(**configs);
    });
}

}  // namespace SoundsManagerTemplate
