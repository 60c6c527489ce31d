// The line of customers at the café counter: refills it up to the configured count with the kinds the level data
// chooses, walks it forward along the queue path, serves the front customer and can finish or clear it at once.
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/audio/AudioSourceWrapper.h"
#include "game/cafe/CharacterType.h"
#include "game/cafe/characters/Character.h"

class CafeCharactersQueue;
class CafeService;
class LevelGroupHelper;
struct LevelInfo;

class CharacterService {
public:
    struct CharacterPath {
        Engine::Ref<::Character> Character;
        float distancePositionOnPath = 0.0f;  // world units from the path's start, where it stands or walks to
        bool isBonusCharacter = false;        // chosen for a bonus slot of the customer sequence
    };

    explicit CharacterService(CafeService& cafeService);
    CharacterService(const CharacterService&) = delete;
    CharacterService& operator=(const CharacterService&) = delete;

    int QueueCharactersCount() const { return static_cast<int>(queueCharacters.size()); }
    // The front customer, who orders the current level; none with an empty queue.
    Engine::Ref<::Character> ActiveCharacter() const;
    const std::vector<CharacterPath>& QueueCharacters() const { return queueCharacters; }
    // The served customer while it reacts and leaves.
    Engine::Ref<::Character> GoneCharacter() const { return goneCharacter; }

    // Creates customers at the path's start until the queue holds Data::Characters' count, the kinds from the
    // group helper unless the UA override forces one; insertGoneCharacterToFirst other than None puts one of that
    // kind in front. With nobody leaving, the line then walks up and is finished at once; otherwise the leaving
    // customer's exit starts the walk. A kind without a template is KeyNotFoundException naming it.
    void AddCharactersToQueue(const LevelInfo& currentLevelInfo, LevelGroupHelper& levelGroupHelper,
                              CharacterType insertGoneCharacterToFirst);
    // The front customer leaves the queue at once and reacts to a drink of countStars; when its reaction ends it
    // takes the cup and the line walks up. Nothing with an empty queue.
    void KickCharacterFromCafe(const LevelInfo& levelInfo, int countStars);
    // Completes the line's running walk with its callbacks; with isCreatePoofEffect, puffs cover every queued
    // customer when the front walk had covered no more than the puff share of its way.
    void SkipQueueCharactersMove(bool isCreatePoofEffect);
    // Completes the leaving customer's reaction and exit.
    void SkipGoneWalkCharacter();
    // Destroys every queued customer, back to front; the leaving one and a running walk stay.
    void KillAllExistsCharacters();

    // The line's running move and the front customer's walk inside it; none when still.
    bool IsQueueMoving() const { return queueCharactersMoveSequence.IsActive(); }
    Engine::Sequence QueueMove() const { return queueCharactersMoveSequence; }
    Engine::Sequence FrontWalk() const { return firstCharacterMoveTween; }

private:
    CafeCharactersQueue& Queue() const;
    Engine::Ref<::Character> CreateCharacter(CharacterType type);
    void MoveQueueCharacters(const LevelInfo& levelInfo);

    CafeService& cafeService;
    std::vector<CharacterPath> queueCharacters;
    Engine::Ref<::Character> goneCharacter;
    Engine::Sequence queueCharactersMoveSequence;
    Engine::Sequence firstCharacterMoveTween;
    Engine::Ref<AudioSourceWrapper> walkSound;
};
