// Shared arrangement of the customer tests: a café with a straight queue path and an exit, the customer templates,
// sounds for every customer key, the effect and message services, and a clock stepped in 20 ms frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPathComponent.h"
#include "game/audio/SoundService.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/Character.h"
#include "game/cafe/characters/CharacterTemplates.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/ProjectLayers.h"
#include "game/flow/Services.h"
#include "game/presentation/FloatingMessageTemplate.h"
#include "game/presentation/VfxTemplates.h"
#include "gameplay/StillSurfaceTemplates.h"
#include "tests/game/audio/SoundsTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/OrderMessageTemplate.h"

namespace CustomerTests {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// The length of one step in seconds. The tests also write their tolerances in it, so 1.5 frames
// are 0.03 seconds.
inline constexpr float Frame = 0.02f;

class CustomerRig {
public:
    // The path runs from (0, 0, 0) along +x for pathLength units; the exit stands at (-50, 0, 0).
    explicit CustomerRig(float pathLength = 100.0f)
        : CustomerRig({Vector3(0, 0, 0), Vector3(pathLength * 0.5f, 0, 0), Vector3(pathLength, 0, 0)},
                      Vector3(-50.0f, 0.0f, 0.0f)) {}
    // Builds the world in the order its parts need: tweens, layers and roots, then the templates,
    // then the data, then the services, and last the café space itself, which is made from a
    // template registered above. The roots, data and services are set through static calls, so
    // game code reaches them without being handed the rig.
    CustomerRig(std::vector<Vector3> waypoints, Vector3 exitPosition) {
        Engine::TweenManager::AttachToFrameLoop();
        RegisterProjectLayers();
        GameRoots::SetGameRoot(GameObject::Create("GameRoot")->transform());
        GameRoots::SetGuiRoot(GameObject::Create("GuiRoot")->transform());
        CharacterTemplates::Register();
        VfxTemplates::Register();
        FloatingMessageTemplate::Register();
        OrderMessageTemplate::Register();
        RegisterCafe(std::move(waypoints), exitPosition);
        SoundsTests::RegisterTemplates([](SoundsManager& manager) {
            // Each key a customer can use gets a config, so a test that changes an entry to
            // another of these keys still finds its sound.
            for (auto key : CharactersData::characterSounds) {
                manager.soundConfigs[std::string(key)] = SoundsTests::Config(10.0f, false, true);
            }
            manager.soundConfigs["customer_enter"] = SoundsTests::Config(10.0f, true, true);
        });
        Data::SetFloatingMessages(Engine::ScriptableObject::CreateInstance<FloatingMessagesData>());
        data = Engine::ScriptableObject::CreateInstance<CharactersData>();
        // All kinds share the same four sounds, so a test can expect the same keys whichever kind
        // it makes. The entries can be changed or erased through the data member before a customer
        // is made.
        for (auto type : CharacterTemplates::Kinds()) {
            data->charactersPaths[type] = CharacterTemplates::PathOf(type);
            data->charactersSoundInfos[type] = {"customer_girl_hello", "customer_feemale_star_1",
                                                "customer_feemale_star_2", "customer_feemale_star_3"};
        }
        data->SetQueue(3, 20.0f, 40.0f);
        Data::SetCharacters(data);
        // Made before the sound service, which is given the player data by reference. The rig's
        // own pointer also lets tests pass the same object to a level service.
        player = std::make_shared<PlayerDataService>();
        Services::SetPlayerData(player);
        Services::SetSound(std::make_shared<SoundService>(*player));
        Services::SetVfx(std::make_shared<VfxService>());
        Services::SetFloatingMessage(std::make_shared<FloatingMessageService>());
        cafe = std::make_shared<CafeService>();
        Services::SetCafe(cafe);
        // Comes last because the café is made here, when the data and services set above are in
        // place.
        cafe->CreateCafeSpace();
    }

    // A customer of the kind made from its template at the path's start, as the queue makes one.
    Ref<Character> Customer(CharacterType type = CharacterType::Police) {
        // Takes the path straight from the templates, so a customer can be made even when the data
        // has no path for its kind.
        auto made = Engine::Instantiate(Engine::Resources::Load<GameObject>(CharacterTemplates::PathOf(type)),
                                        GameRoots::GameRoot())
                        ->GetComponent<Character>();
        // Needs the kind's sound entry: without it a KeyNotFoundException leaves this method and
        // no customer is returned.
        made->Initialize(type);
        return made;
    }

    // Frames until seconds have passed (rounded to whole frames).
    static void Seconds(float seconds) {
        // Rounds to the nearest frame: 0.05 / 0.02 is about 2.5 and ends up at 2 or 3 frames,
        // never partway. These frames are not added to the count kept by the Customer fixture, so
        // its Now() does not move with them.
        const int frames = static_cast<int>(std::lround(seconds / Frame));
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::Step(Frame);
    }

    // The keys of the sounds started since the last step, in order, with whether each still plays.
    std::vector<std::pair<std::string, bool>> Sounds() const {
        std::vector<std::pair<std::string, bool>> keys;
        for (const auto& sound : Services::Sound()->Manager()->ActiveSounds()) {
            // A sound whose object has already been destroyed leaves a false reference in the list
            // and is passed over.
            if (sound) keys.emplace_back(sound->Key(), sound->IsPlaying());
        }
        return keys;
    }

    // The first member, so it exists before the constructor's body registers anything and is
    // destroyed after the members below it.
    GameplayTests::ContentWorld content;
    Ref<CharactersData> data;
    std::shared_ptr<PlayerDataService> player;
    std::shared_ptr<CafeService> cafe;

private:
    // Registers two builder functions; nothing is made until the template is asked for. The café's
    // function therefore keeps copies of the waypoints and the exit, since the arguments are gone
    // by the time it runs.
    static void RegisterCafe(std::vector<Vector3> waypoints, Vector3 exitPosition) {
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::TrayPath), [] {
            auto tray = GameObject::Create("Tray");
            tray->AddComponent<Tray>();
            StillSurfaceTemplates::BuildStand()->transform()->SetParent(tray->transform(), false);
            return tray;
        });
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::CafeSpacePath), [waypoints, exitPosition] {
            auto root = GameObject::Create("Cafe_space");
            auto roots = root->AddComponent<CafeRoots>();
            auto tray = GameObject::Create("Tray root");
            tray->transform()->SetParent(root->transform());
            roots->trayRoot = tray->transform();
            auto exit = GameObject::Create("Exit");
            exit->transform()->SetParent(root->transform());
            // A local position, which equals the world position as long as the café's root stays
            // at the origin, where this function leaves it.
            exit->transform()->SetLocalPosition(exitPosition);
            roots->characterExitRoot = exit->transform();
            auto path = GameObject::Create("Queue path");
            path->transform()->SetParent(root->transform());
            auto component = path->AddComponent<Engine::TweenPathComponent>();
            // The path component gets its points before the queue component is given the path.
            component->wps = waypoints;
            root->AddComponent<CafeCharactersQueue>()->queuePath = component;
            // Added last, when the roots and the queue with its path are already on the same
            // object.
            root->AddComponent<Cafe>();
            return root;
        });
    }
};

}  // namespace CustomerTests
