// A message template whose components record the pool callbacks they receive, over a clean framework world.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/Obsolete/IPoolCallback.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

namespace PoolTests {

using Journal = std::vector<std::string>;

// Writes "<who>.<callback>" for each callback it receives.
class CallbackRecorder : public Engine::SceneComponent, public Modules::General::Obsolete::IPoolCallback {
public:
    CallbackRecorder(std::string who, std::shared_ptr<Journal> journal) : who(std::move(who)), journal(journal) {}
    void OnCreateFromPool() override { journal->push_back(who + ".OnCreateFromPool"); }
    void OnReturnToPool() override { journal->push_back(who + ".OnReturnToPool"); }
    void OnPop() override { journal->push_back(who + ".OnPop"); }
    void OnPush() override { journal->push_back(who + ".OnPush"); }

private:
    std::string who;
    std::shared_ptr<Journal> journal;
};

// A line of text on a pooled object, to see that copies take the template's current state.
class Caption : public Engine::SceneComponent {
public:
    std::string text;
};

// "Templates/Message": a root "Message" with a recorder, and a child "Label" with one.
class PoolWorld {
public:
    PoolWorld() {
        Engine::Resources::RegisterTemplate("Templates/Message", [journal = journal] {
            auto root = Engine::GameObject::Create("Built message");
            root->AddComponent<CallbackRecorder>("root", journal);
            auto label = Engine::GameObject::Create("Label");
            label->AddComponent<CallbackRecorder>("label", journal);
            label->transform()->SetParent(root->transform(), false);
            root->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
            return root;
        });
        Engine::Resources::RegisterTemplate("Templates/Plain", [] { return Engine::GameObject::Create("Plain"); });
    }

    Engine::Ref<Engine::GameObject> Message() const {
        return Engine::Resources::Load<Engine::GameObject>("Templates/Message");
    }
    Engine::Ref<Engine::GameObject> Plain() const {
        return Engine::Resources::Load<Engine::GameObject>("Templates/Plain");
    }
    // A hidden scene object "Row" under "List", with a recorder and the caption "Latte": a template kept in a
    // screen rather than in the resources.
    Engine::Ref<Engine::GameObject> Row() const {
        auto list = Engine::GameObject::Create("List");
        auto row = Engine::GameObject::Create("Row");
        row->transform()->SetParent(list->transform(), false);
        row->AddComponent<CallbackRecorder>("row", journal);
        row->AddComponent<Caption>()->text = "Latte";
        row->SetActive(false);
        return row;
    }
    // One frame: pending Starts run, deferred destruction happens, and the application counts as playing.
    static void Frame() { Engine::FrameLoop::Step(0.02f); }

    FrameworkTests::FrameworkTestWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace PoolTests
