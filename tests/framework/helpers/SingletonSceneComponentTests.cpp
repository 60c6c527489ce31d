// Scene singletons: created on first access under "AutoSingletons", the first instance stays registered, and a
// type whose last instance died answers none for good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Modules::General::EngineSingleton;
using Modules::General::SingletonSceneComponent;

namespace {

// Each class passes itself as the template argument, so each has its own instance, count and
// destroyed flag. The tests use MilkManager to show that closing TrayManager leaves other types
// alone.
class TrayManager final : public SingletonSceneComponent<TrayManager> {};
class MilkManager final : public SingletonSceneComponent<MilkManager> {};

// Records what its own hooks saw of the singleton.
class GrinderManager final : public SingletonSceneComponent<GrinderManager> {
public:
    // Static, because the records must outlive the component that writes them. For the same reason
    // the test clears the list before use.
    static inline std::vector<std::string> seen;

protected:
    void OnSingletonAwake() override {
        seen.push_back(InstanceIfExist() == this ? "awake: registered" : "awake: not registered");
    }
    // Runs while the instance is still registered, so a derived class can reach itself through the
    // singleton during its own teardown.
    void OnSingletonDestroy() override {
        seen.push_back(InstanceIfExist() == this ? "destroy: still reachable" : "destroy: gone");
    }
};

// Returning false from IsSingletonObject opts the component out of the bookkeeping although it
// derives from the singleton base.
class DetachedPanel final : public SingletonSceneComponent<DetachedPanel> {
public:
    bool IsSingletonObject() const override { return false; }
};

int CountOf(const std::vector<Ref<TrayManager>>& found) { return static_cast<int>(found.size()); }

}  // namespace

TEST(SingletonSceneComponent, FirstAccessCreatesAnObjectNamedAfterTheTypeUnderAutoSingletons) {
    FrameworkTests::FrameworkTestWorld world;
    Ref<TrayManager> first = TrayManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "TrayManager");
    auto parent = first->transform()->parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->gameObject()->name(), "AutoSingletons");
    // Living in the scene that isn't unloaded is what carries the root, and the singletons below
    // it, across scene loads.
    EXPECT_EQ(parent->gameObject()->scene().handle(), Engine::Detail::DontDestroyOnLoadSceneHandle());

    EXPECT_TRUE(TrayManager::Instance() == first);
    EXPECT_EQ(CountOf(Object::FindObjectsOfType<TrayManager>()), 1);
    EXPECT_TRUE(TrayManager::HasFoundInstance());
}

TEST(SingletonSceneComponent, AutoCreatedSingletonsShareOneRootAndReuseAnExistingOne) {
    FrameworkTests::FrameworkTestWorld world;
    // The root is found by name, so an object called "AutoSingletons" that is already there gets
    // adopted. A child count of 2 shows that both types landed under it.
    Ref<GameObject> existing = GameObject::Create("AutoSingletons");
    auto tray = TrayManager::Instance();
    auto milk = MilkManager::Instance();
    EXPECT_TRUE(tray->transform()->parent() == existing->transform());
    EXPECT_TRUE(milk->transform()->parent() == existing->transform());
    EXPECT_EQ(existing->transform()->childCount(), 2);
}

TEST(SingletonSceneComponent, AutoCreatedSingletonsSurviveASceneLoad) {
    FrameworkTests::FrameworkTestWorld world;
    Engine::SceneManager::RegisterScene("Menu", [] { GameObject::Create("Counter"); });
    auto tray = TrayManager::Instance();
    Engine::SceneManager::LoadScene("Menu");
    // The checks wait until a frame has run after the load request, so they see the state with
    // "Menu" loaded.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_TRUE(tray);
    EXPECT_TRUE(TrayManager::Instance() == tray);
}

TEST(SingletonSceneComponent, ASceneInstanceRegistersItselfAndALaterDuplicateDoesNot) {
    FrameworkTests::FrameworkTestWorld world;
    // Registration happens while the component is being created: InstanceIfExist finds it on the
    // next line, with no earlier call to Instance.
    auto placed = GameObject::Create<TrayManager>("Placed")->GetComponent<TrayManager>();
    EXPECT_TRUE(TrayManager::InstanceIfExist() == placed);
    auto duplicate = GameObject::Create<TrayManager>("Duplicate")->GetComponent<TrayManager>();
    EXPECT_TRUE(TrayManager::Instance() == placed);
    EXPECT_FALSE(TrayManager::Instance() == duplicate);
    // The duplicate is counted although it isn't registered. That count later decides whether
    // destroying an instance closes the type.
    EXPECT_EQ(EngineSingleton<TrayManager>::GlobalInstanceCount(), 2);
    EXPECT_EQ(CountOf(Object::FindObjectsOfType<TrayManager>()), 2);  // nothing was auto-created
}

TEST(SingletonSceneComponent, AfterTheOnlyInstanceIsDestroyedTheTypeAnswersNoneForGood) {
    FrameworkTests::FrameworkTestWorld world;
    auto only = TrayManager::Instance();
    Object::Destroy(only->gameObject());
    // Destroy is followed by a frame step before the handle is checked, unlike the tests with
    // DestroyImmediate, which check at once.
    Engine::FrameLoop::Step(0.02f);
    ASSERT_FALSE(only);

    // Asking repeatedly over several frames shows that Instance doesn't recreate the object on a
    // later call.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(TrayManager::Instance());
        EXPECT_FALSE(TrayManager::InstanceIfExist());
        EXPECT_FALSE(TrayManager::HasFoundInstance());
        Engine::FrameLoop::Step(0.02f);
    }
    EXPECT_TRUE(EngineSingleton<TrayManager>::DestroySingletonCalled());
    EXPECT_EQ(CountOf(Object::FindObjectsOfType<TrayManager>(true)), 0);
    // Another type is not affected.
    EXPECT_TRUE(MilkManager::Instance());
}

TEST(SingletonSceneComponent, DestroyingTheRegisteredOneWhileADuplicateLivesLetsInstanceCreateAnew) {
    FrameworkTests::FrameworkTestWorld world;
    auto registered = GameObject::Create<TrayManager>("Registered")->GetComponent<TrayManager>();
    auto duplicate = GameObject::Create<TrayManager>("Duplicate")->GetComponent<TrayManager>();
    Object::DestroyImmediate(registered->gameObject());
    // Closing depends on the count reaching zero. Two instances minus the registered one leaves 1,
    // so the destroyed flag stays false and Instance may still create.
    EXPECT_EQ(EngineSingleton<TrayManager>::GlobalInstanceCount(), 1);
    EXPECT_FALSE(EngineSingleton<TrayManager>::DestroySingletonCalled());

    // The surviving duplicate isn't promoted to the registered slot. The slot is simply empty, so
    // the next Instance call builds a third object named after the type.
    EXPECT_FALSE(TrayManager::InstanceIfExist());
    auto created = TrayManager::Instance();
    ASSERT_TRUE(created);
    EXPECT_FALSE(created == duplicate);
    EXPECT_EQ(created->gameObject()->name(), "TrayManager");
    EXPECT_TRUE(TrayManager::Instance() == created);
}

TEST(SingletonSceneComponent, DerivedHooksRunAfterRegistrationAndBeforeItEnds) {
    FrameworkTests::FrameworkTestWorld world;
    GrinderManager::seen.clear();
    auto grinder = GrinderManager::Instance();
    Object::DestroyImmediate(grinder->gameObject());
    // The order matters to derived classes: registration comes before OnSingletonAwake, and
    // unregistration comes after OnSingletonDestroy.
    EXPECT_EQ(GrinderManager::seen, (std::vector<std::string>{"awake: registered", "destroy: still reachable"}));
    EXPECT_FALSE(GrinderManager::InstanceIfExist());
}

TEST(SingletonSceneComponent, AComponentThatIsNoSingletonObjectIsNeitherCountedNorRegistered) {
    FrameworkTests::FrameworkTestWorld world;
    auto placed = GameObject::Create<DetachedPanel>("Panel")->GetComponent<DetachedPanel>();
    EXPECT_EQ(EngineSingleton<DetachedPanel>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(DetachedPanel::InstanceIfExist());
    Object::DestroyImmediate(placed->gameObject());
    // As it was never counted, its destruction can't bring the count down to zero and doesn't
    // close the type.
    EXPECT_FALSE(EngineSingleton<DetachedPanel>::DestroySingletonCalled());
}

TEST(SingletonSceneComponent, TheTestResetReopensAClosedType) {
    FrameworkTests::FrameworkTestWorld world;
    Object::DestroyImmediate(TrayManager::Instance()->gameObject());
    ASSERT_FALSE(TrayManager::Instance());
    // The closed state is static and would otherwise leak from one test into the next. The reset
    // clears the flag, after which Instance creates again in the same world.
    Modules::General::Singletons::ResetAllForTests();
    EXPECT_FALSE(EngineSingleton<TrayManager>::DestroySingletonCalled());
    EXPECT_TRUE(TrayManager::Instance());
}
