// Refilling, walking, serving and clearing the line of customers.
#include "game/cafe/characters/CharacterService.h"

#include <memory>
#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/CharacterEffectsExtensions.h"
#include "game/cafe/characters/LoadedCharactersData.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/levels/LevelGroupHelper.h"
#include "game/levels/LevelInfoExtensions.h"

using Engine::Ref;
using Engine::Sequence;

namespace {

// The order bubble shows only while the player looks at the café, not once a level is under way.
bool IsOrderShownNow() {
    // Without a manager the state counts as None, so the order is shown.
    auto manager = GameManager::InstanceIfExist();
    const GameStateType state = manager ? manager->CurrentGameStateType() : GameStateType::None;
    return state == GameStateType::None || state == GameStateType::Menu;
}

}  // namespace

CharacterService::CharacterService(CafeService& cafeService) : cafeService(cafeService) {}

Ref<Character> CharacterService::ActiveCharacter() const {
    return queueCharacters.empty() ? Ref<Character>() : queueCharacters.front().Character;
}

// Throws instead of returning nothing, so callers can use the reference without a check of their
// own.
CafeCharactersQueue& CharacterService::Queue() const {
    auto cafe = cafeService.ActiveCafe();
    auto queue = cafe ? cafe->CharactersQueue() : Ref<CafeCharactersQueue>();
    if (!queue) throw Core::InvalidOperationException("The café has no customers' queue.");
    return *queue;
}

Ref<Character> CharacterService::CreateCharacter(CharacterType type) {
    const std::string& path = LoadedCharactersData().GetCharacterPath(type);
    auto characterTemplate = Engine::Resources::Load<Engine::GameObject>(path);
    if (!characterTemplate) throw Core::InvalidOperationException("No customer template at \"" + path + "\".");
    auto& queue = Queue();
    auto character = Engine::Instantiate(characterTemplate, queue.CharacterAppearRoot())->GetComponent<Character>();
    if (!character) throw Core::InvalidOperationException("The customer template \"" + path + "\" has no Character.");
    character->Initialize(type);
    // The path's start matches the distance of 0 that AddCharactersToQueue records for a new
    // customer.
    character->transform()->SetPosition(queue.AppearCharacterPosition());
    return character;
}

void CharacterService::AddCharactersToQueue(const LevelInfo& currentLevelInfo, LevelGroupHelper& levelGroupHelper,
                                            CharacterType insertGoneCharacterToFirst) {
    const int count = LoadedCharactersData().QueueCharactersCount();
    int bonusCount = 0;
    int firstBonus = -1;
    // Customers already waiting count too, so the group helper chooses the next kind knowing how
    // many bonus customers stand in line and where the first one is.
    for (int i = 0; i < QueueCharactersCount(); ++i) {
        if (!queueCharacters[static_cast<size_t>(i)].isBonusCharacter) continue;
        if (firstBonus == -1) firstBonus = i;
        ++bonusCount;
    }
    const CharacterType forced = LevelInfoExtensions::GetCharacterType(currentLevelInfo);
    while (QueueCharactersCount() < count) {
        bool isBonus = false;
        const int place = QueueCharactersCount();
        const CharacterType chosen =
            levelGroupHelper.GetNextCharacterAfterLevel(place, bonusCount, firstBonus, isBonus);
        // A forced kind replaces only the customer's look: the helper is still asked, and its
        // bonus flag is still recorded for the place.
        auto character = CreateCharacter(forced != CharacterType::None ? forced : chosen);
        queueCharacters.push_back({character, 0.0f, isBonus});
        if (isBonus) {
            ++bonusCount;
            if (firstBonus == -1) firstBonus = place;
        }
    }
    // This comes after the refill, so the line can hold one more than the configured count: a
    // count of 3 gives 4 customers.
    if (insertGoneCharacterToFirst != CharacterType::None) {
        queueCharacters.insert(queueCharacters.begin(), {CreateCharacter(insertGoneCharacterToFirst), 0.0f, false});
    }
    // While a customer is leaving, the walk is left to the callback that KickCharacterFromCafe
    // gave to TakeCup.
    if (!goneCharacter) {
        MoveQueueCharacters(currentLevelInfo);
        SkipQueueCharactersMove(false);
    }
}

// Targets run back from the path's end, d apart. With length 300, d 100 and v 50, new customers
// walk to 300, 200 and 100 in 6, 4 and 2 seconds, delayed by 0, 2 and 4, so they keep their
// spacing and all arrive at 6 seconds.
void CharacterService::MoveQueueCharacters(const LevelInfo& levelInfo) {
    const auto& settings = LoadedCharactersData();
    const float d = settings.DistanceBetweenCharacters();
    const float v = settings.MoveCharacterSpeed();
    auto& queue = Queue();
    const float length = queue.PathLength();
    auto sequence = Sequence::Create();
    queueCharactersMoveSequence = sequence;
    // The leaving customer gets a limited time to react before its emotion is cut short, then a
    // further pause before the line sets off.
    if (goneCharacter) {
        sequence.AppendInterval(settings.KickActiveCharacterAfterSeconds());
        sequence.AppendCallback([leaving = goneCharacter] {
            if (leaving) leaving->SkipEmotion();
        });
        sequence.AppendInterval(settings.WaitNextCharacterSeconds());
    }
    // The callbacks run after this call has returned, so they share a copy of the level instead of
    // keeping the caller's reference.
    auto level = std::make_shared<LevelInfo>(levelInfo);
    float target = length;
    for (size_t i = 0; i < queueCharacters.size(); ++i) {
        auto& entry = queueCharacters[i];
        const float from = entry.distancePositionOnPath;
        // Stops at the first customer with no way left to go, including one whose target has
        // fallen to the path's start: with length 300 and d 100, a fourth new customer gets target
        // 0 and stays put.
        if (target - from <= 0.0f) break;
        const auto& points = queue.GetIntermediatePath(from / length, target / length);
        const std::vector<Engine::Vector3> copied(points.begin(), points.end());
        auto walk = entry.Character->Move((target - from) / v, i == 0, copied);
        walk.SetDelay(static_cast<float>(i) * (d / v));
        if (i == 0) {
            firstCharacterMoveTween = walk;
            // Appended before the walk, so the sound starts with the first step and not during the
            // waits above.
            sequence.AppendCallback([this] {
                if (auto sound = Services::Sound()) walkSound = sound->PlaySound("customer_enter");
            });
            sequence.Append(walk);
            // The completion callback already on the walk is captured first and called last,
            // because setting a new one here would otherwise lose it.
            walk.OnComplete([this, level, customer = entry.Character, idle = walk.CompleteCallback()] {
                if (IsOrderShownNow() && customer) {
                    if (auto messages = Services::FloatingMessage()) {
                        messages->ShowMessageOrder(*level, customer->OrderMessageRoot());
                    }
                }
                firstCharacterMoveTween = {};
                if (idle) idle();
            });
        } else {
            sequence.Join(walk);
        }
        // The target is recorded at once, not on arrival, so a later move measures from where this
        // walk ends.
        entry.distancePositionOnPath = target;
        target -= d;
    }
    sequence.OnComplete([this] {
        if (walkSound) {
            if (auto sound = Services::Sound()) sound->StopSound(walkSound);
        }
        walkSound = {};
        queueCharactersMoveSequence = {};
    });
}

void CharacterService::KickCharacterFromCafe(const LevelInfo& levelInfo, int countStars) {
    if (queueCharacters.empty()) return;
    auto served = queueCharacters.front().Character;
    if (served) {
        goneCharacter = served;
        auto level = std::make_shared<LevelInfo>(levelInfo);
        served->TakeCup(
            countStars, [this, level] { MoveQueueCharacters(*level); },
            [this, served] {
                // Cleared only if this customer is still the leaving one, so a late callback
                // cannot drop another served after it.
                if (goneCharacter == served) goneCharacter = {};
            });
    }
    // The remaining customers move up one index, so the next walk treats the second in line as the
    // front one.
    queueCharacters.erase(queueCharacters.begin());
}

void CharacterService::SkipQueueCharactersMove(bool isCreatePoofEffect) {
    if (!queueCharactersMoveSequence.IsActive()) return;
    // Must be read before Complete, whose callbacks clear firstCharacterMoveTween. With a puff
    // share of 0.3, a walk at 0.1 counts as a jump and one at 0.5 does not.
    const bool jumped =
        firstCharacterMoveTween.IsActive() &&
        LoadedCharactersData().CreatePoofEffectBeforeDistancePercent() >= firstCharacterMoveTween.ElapsedPercentage();
    queueCharactersMoveSequence.Complete();
    if (!jumped || !isCreatePoofEffect) return;
    // The walks are complete by now, so the puffs appear where the customers ended up and not
    // where they were skipped.
    for (const auto& entry : queueCharacters) {
        if (entry.Character) CharacterEffectsExtensions::CreatePoofEffect(*entry.Character);
    }
}

void CharacterService::SkipGoneWalkCharacter() {
    if (goneCharacter) goneCharacter->SkipEmotionAndTakeCup();
}

void CharacterService::KillAllExistsCharacters() {
    while (!queueCharacters.empty()) {
        // An entry with an empty reference is simply popped, so the loop still runs down to an
        // empty queue.
        if (auto character = queueCharacters.back().Character) {
            Character::SkipWalk();
            Engine::Object::Destroy(character->gameObject());
        }
        queueCharacters.pop_back();
    }
}
