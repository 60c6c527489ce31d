// The game's static hub of its data assets, filled from their fixed resource paths before any level runs.
#pragma once

#include "engine/objects/Ref.h"
#include "game/cafe/CafeUpgradeData.h"
#include "game/cafe/characters/CharactersData.h"
#include "game/levels/KeysData.h"
#include "game/levels/LevelsData.h"
#include "game/presentation/FloatingMessagesData.h"
#include "game/presentation/ScalesData.h"
#include "game/progress/ChestsData.h"
#include "game/progress/CollectionsData.h"
#include "game/progress/RateUsData.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CupData.h"
#include "gameplay/LiquidData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"

// Holds one shared reference for each of the game's data assets, reachable from anywhere without
// an instance. Initialize fills the fields, the getters hand them out, the setters replace single
// ones and ResetForTests empties them all. Until Initialize has run, each getter returns an empty
// reference unless a setter has supplied one, so callers must run after it or check what they get.
// There is no locking, so filling or replacing a field must not overlap with reads on another
// thread.
class Data {
public:
    // The class has only static members, so creating an object of it is ruled out at compile time.
    Data() = delete;

    // Registers the loaders of the game's own assets, then loads every asset from its path in Paths::Data, in the
    // hub's order, and stores it; may run again (the design-scene tools do),
    // which reloads and replaces them. An asset missing from the resources leaves its property empty, and the
    // first use of it fails.
    static void Initialize();

    // Returns the reference by value: a caller that keeps it stays with the asset it got, even
    // after the hub's field is replaced or emptied. Code that should see a reload has to ask
    // again.
    static Engine::Ref<CafeUpgradeData> CafeUpgrade() { return cafeUpgrade; }
    // Swaps this one field and leaves the others alone. The new value stays until the next set,
    // Initialize or ResetForTests.
    static void SetCafeUpgrade(Engine::Ref<CafeUpgradeData> value) { cafeUpgrade = std::move(value); }
    static Engine::Ref<CharactersData> Characters() { return characters; }
    // Setting an empty reference here makes LoadedCharactersData throw, just as it does before
    // loading.
    static void SetCharacters(Engine::Ref<CharactersData> value) { characters = std::move(value); }
    static Engine::Ref<CupData> Cup() { return cup; }
    static void SetCup(Engine::Ref<CupData> value) { cup = std::move(value); }
    static Engine::Ref<LevelsData> Levels() { return levels; }
    static void SetLevels(Engine::Ref<LevelsData> value) { levels = std::move(value); }
    static Engine::Ref<CoffeeSurfaceData> CoffeeSurface() { return coffeeSurface; }
    static void SetCoffeeSurface(Engine::Ref<CoffeeSurfaceData> value) { coffeeSurface = std::move(value); }
    static Engine::Ref<PitchersData> Pitchers() { return pitchers; }
    static void SetPitchers(Engine::Ref<PitchersData> value) { pitchers = std::move(value); }
    static Engine::Ref<CollectionsData> Collections() { return collections; }
    static void SetCollections(Engine::Ref<CollectionsData> value) { collections = std::move(value); }
    static Engine::Ref<ThemesData> Themes() { return themes; }
    static void SetThemes(Engine::Ref<ThemesData> value) { themes = std::move(value); }
    static Engine::Ref<LiquidData> Liquid() { return liquid; }
    static void SetLiquid(Engine::Ref<LiquidData> value) { liquid = std::move(value); }
    static Engine::Ref<RateUsData> RateUs() { return rateUs; }
    static void SetRateUs(Engine::Ref<RateUsData> value) { rateUs = std::move(value); }
    static Engine::Ref<SprinkleData> Sprinkle() { return sprinkle; }
    static void SetSprinkle(Engine::Ref<SprinkleData> value) { sprinkle = std::move(value); }

    // The accessors from here on follow the same pattern as those above: a copy out, a move in and
    // no check for empty.
    static Engine::Ref<KeysData> Keys() { return keys; }
    static void SetKeys(Engine::Ref<KeysData> value) { keys = std::move(value); }
    static Engine::Ref<ChestsData> Chests() { return chests; }
    static void SetChests(Engine::Ref<ChestsData> value) { chests = std::move(value); }
    static Engine::Ref<ScalesData> Scales() { return scales; }
    static void SetScales(Engine::Ref<ScalesData> value) { scales = std::move(value); }
    static Engine::Ref<FloatingMessagesData> FloatingMessages() { return floatingMessages; }
    static void SetFloatingMessages(Engine::Ref<FloatingMessagesData> value) { floatingMessages = std::move(value); }

    // Empties the hub (tests).
    static void ResetForTests();

private:
    // Being inline, these statics are defined in the header itself, and all files that include it
    // share one copy. They start out empty. Each new field also needs a load in Initialize and a
    // reset in ResetForTests.
    static inline Engine::Ref<CafeUpgradeData> cafeUpgrade;
    static inline Engine::Ref<CharactersData> characters;
    static inline Engine::Ref<CupData> cup;
    static inline Engine::Ref<LevelsData> levels;
    static inline Engine::Ref<CoffeeSurfaceData> coffeeSurface;
    static inline Engine::Ref<PitchersData> pitchers;
    static inline Engine::Ref<CollectionsData> collections;
    static inline Engine::Ref<ThemesData> themes;
    static inline Engine::Ref<LiquidData> liquid;
    static inline Engine::Ref<RateUsData> rateUs;
    static inline Engine::Ref<SprinkleData> sprinkle;
    static inline Engine::Ref<KeysData> keys;
    static inline Engine::Ref<ChestsData> chests;
    static inline Engine::Ref<ScalesData> scales;
    static inline Engine::Ref<FloatingMessagesData> floatingMessages;
};
