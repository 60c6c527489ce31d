// Choosing the face textures of a state and flipping the animated face parts' frames.
#include "game/cafe/characters/CharacterEmotionsSettings.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "gameplay/AssetJson.h"

namespace {

constexpr std::string_view Owner = "CharacterEmotionsSettings";

void ShowTexture(const Engine::Ref<Engine::SkinnedMeshRenderer>& renderer,
                 const Engine::Ref<Engine::Texture2D>& texture) {
    if (auto material = renderer->material()) material->SetMainTexture(texture);
}

template <class Entry>
std::vector<Entry> List(const nlohmann::json& value, std::string_view field, Entry (*read)(const nlohmann::json&)) {
    // Each entry must be an object as well; the reader passed in then checks the entry's own
    // fields.
    if (!value.is_array()) AssetJson::Fail(field, "is not a list");
    std::vector<Entry> entries;
    for (const auto& item : value) entries.push_back(read(AssetJson::RequireObject(item, field)));
    return entries;
}

CharacterEmotionsSettings::CharacterEmotionSettings ReadStill(const nlohmann::json& value) {
    return {AssetJson::Enum(value, "emotionObjectType", CharacterEmotionObjectType::None),
            AssetJson::Texture(value, "texture", Owner)};
}

CharacterEmotionsSettings::SpriteSwitchSettings ReadFrame(const nlohmann::json& value) {
    using namespace AssetJson;
    return {Texture(value, "sprite", Owner), Bool(value, "isRandomDelay", false), Float(value, "switchDelay", 0.0f),
            Vector2Value(value, "switchDelayRange", Engine::Vector2::zero)};
}

CharacterEmotionsSettings::CharacterEmotionAnimationSettings ReadAnimation(const nlohmann::json& value) {
    CharacterEmotionsSettings::CharacterEmotionAnimationSettings animation;
    animation.emotionObjectType = AssetJson::Enum(value, "emotionObjectType", CharacterEmotionObjectType::None);
    animation.isRandomSequence = AssetJson::Bool(value, "isRandomSequence", false);
    // A missing or null list leaves the animation without frames, which SetSettingsByAnimationType
    // later skips; any other value that is not a list fails in List.
    if (auto frames = value.find("spritesSettings"); frames != value.end() && !frames->is_null()) {
        animation.spritesSettings = List(*frames, "spritesSettings", &ReadFrame);
    }
    return animation;
}

}  // namespace

void CharacterEmotionsSettings::PlayingAnimationSettings::SwitchImage() {
    // Without frames, the remainder below would divide by zero and there would be no element to
    // read.
    if (settings.empty()) return;
    const int count = static_cast<int>(settings.size());
    // The index starts at -1, so a sequence opens on frame 0: with three frames it runs 0, 1, 2,
    // 0. The random pick may repeat the current frame, and it relies on Range leaving out its
    // upper bound, since an index equal to count would lie past the end.
    currentTextureIndex = isRandomSequence ? Engine::Random::Range(0, count) : (currentTextureIndex + 1) % count;
    const auto& frame = settings[static_cast<size_t>(currentTextureIndex)];
    // A random delay is drawn anew each time the frame comes up, so the same frame can stay for a
    // different time on each pass.
    currentDelay = frame.isRandomDelay ? Engine::Random::Range(frame.switchDelayRange.x, frame.switchDelayRange.y)
                                       : frame.switchDelay;
    currentPlayingTime = 0.0f;
    if (renderer) ShowTexture(renderer, frame.sprite);
}

// Stills go on first and animated parts second, so a face part listed in both ends up showing its
// animation's first frame. A state with no stills leaves the earlier textures in place.
std::vector<CharacterEmotionsSettings::PlayingAnimationSettings> CharacterEmotionsSettings::SetSettingsByAnimationType(
    CharacterStateType animationType, const Renderers& renderers) const {
    // Looking up with find keeps the const map unchanged and gives an empty reference for an
    // unmapped face part, which both loops below skip.
    auto rendererOf = [&](CharacterEmotionObjectType type) -> Engine::Ref<Engine::SkinnedMeshRenderer> {
        auto found = renderers.find(type);
        return found == renderers.end() ? Engine::Ref<Engine::SkinnedMeshRenderer>() : found->second;
    };
    if (auto stills = emotionsSettings.find(animationType); stills != emotionsSettings.end()) {
        for (const auto& still : stills->second) {
            if (auto renderer = rendererOf(still.emotionObjectType)) ShowTexture(renderer, still.texture);
        }
    }
    std::vector<PlayingAnimationSettings> playing;
    if (auto animations = emotionsAnimations.find(animationType); animations != emotionsAnimations.end()) {
        for (const auto& animation : animations->second) {
            auto renderer = rendererOf(animation.emotionObjectType);
            if (!renderer || animation.spritesSettings.empty()) continue;
            PlayingAnimationSettings part;
            // The frames are copied into the playing part, so its index and timing advance on
            // their own and the asset stays unchanged.
            part.settings = animation.spritesSettings;
            part.isRandomSequence = animation.isRandomSequence;
            part.renderer = renderer;
            // This must follow the three assignments above, because it reads the frames, the order
            // and the renderer. It shows the first frame and sets its delay, so the controller's
            // Update has a real delay to compare with from the start.
            part.SwitchImage();
            playing.push_back(std::move(part));
        }
    }
    return playing;
}

void CharacterEmotionsSettings::FromJson(CharacterEmotionsSettings& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    // The root is checked first, because both maps below are looked up in it by field name.
    RequireObject(document, Owner);
    asset.emotionsSettings = EnumMap<CharacterStateType, std::vector<CharacterEmotionSettings>>(
        document, "emotionsSettings",
        [](const Json& value, std::string_view field) { return List(value, field, &ReadStill); });
    asset.emotionsAnimations = EnumMap<CharacterStateType, std::vector<CharacterEmotionAnimationSettings>>(
        document, "emotionsAnimations",
        [](const Json& value, std::string_view field) { return List(value, field, &ReadAnimation); });
}

void CharacterEmotionsSettings::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<CharacterEmotionsSettings>(&FromJson);
}
