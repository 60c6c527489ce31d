// Resets, world scale, filling the parent rectangle, deferred destruction, resource instancing and scene-root lookups.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "framework/helpers/TransformExtension.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using namespace Modules::General;
using Engine::Vector3;

namespace {
// Exercises the transform and object helpers on small parent and child hierarchies, each test in a
// world of its own. The usual pattern is to give the objects values that differ from the expected
// result, call one helper, and read the local or world values back. This function compares vectors
// axis by axis within 1e-5, because values that pass through a parent's position or scale may be
// rounded. Tests of destruction also step the frame loop, since the effect appears only after a
// frame.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
}  // namespace

TEST(EngineClassesExtension, LocalResetRestoresThePoseUnderTheParentWithTheGivenDepth) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(5, 5, 5));
    auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // Position, rotation and scale all start away from their reset values, so a part that the
    // reset skipped would show up below.
    child->transform()->SetLocalPosition(Vector3(1, 2, 3));
    child->transform()->SetLocalEulerAngles(Vector3(10, 20, 30));
    child->transform()->SetLocalScale(Vector3(2, 3, 4));

    EngineClassesExtension::LocalReset(child->transform(), -2.0f);
    ExpectVector(child->transform()->localPosition(), Vector3(0, 0, -2));
    EXPECT_EQ(child->transform()->localRotation(), Engine::Quaternion::identity);
    ExpectVector(child->transform()->localScale(), Vector3(1, 1, 1));
    // The parent is neither rotated nor scaled, so the world depth is its 5 plus the local -2,
    // which is 3. X and y fall back to the parent's 5.
    ExpectVector(child->transform()->position(), Vector3(5, 5, 3));
}

TEST(EngineClassesExtension, SetGlobalScaleDividesByTheParentScale) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // The local scale is the wanted world scale divided by the parent's, here 1 / 2 = 0.5 on each
    // axis.
    EngineClassesExtension::SetGlobalScale(child->transform(), Vector3(1, 1, 1));
    ExpectVector(child->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    parent->transform()->SetLocalScale(Vector3(0, 4, 1));  // a flat axis does not divide by zero
    // Y gives 2 / 4 = 0.5 and z gives 3 / 1 = 3. On x both the wanted and the parent scale are 0,
    // where a plain division would yield NaN, and 0 is expected instead.
    EngineClassesExtension::SetGlobalScale(child->transform(), Vector3(0, 2, 3));
    ExpectVector(child->transform()->localScale(), Vector3(0, 0.5f, 3));
}

TEST(EngineClassesExtension, GlobalResetPlacesTheObjectInTheWorld) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(1, 1, 1));
    parent->transform()->SetLocalScale(Vector3(4, 4, 4));
    auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // The depth is a world coordinate here, unlike in LocalReset. Under this parent the child
    // needs a local z of (7 - 1) / 4 = 1.5 and a local scale of 1 / 4 = 0.25 to end up at depth 7
    // with world scale 1.
    EngineClassesExtension::GlobalReset(child->transform(), 7.0f);
    ExpectVector(child->transform()->position(), Vector3(0, 0, 7));
    ExpectVector(child->transform()->lossyScale(), Vector3(1, 1, 1));
}

TEST(EngineClassesExtension, FillParentStretchesALayoutRectangleOverItsParent) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
    parent->SetSizeDelta(Engine::Vector2(300, 200));
    auto child = Engine::GameObject::Create("Background")->AddComponent<Engine::RectTransform>();
    child->transform()->SetParent(parent->transform(), false);
    // Anchors, size, position and scale all get values that FillParent has to overwrite; one left
    // over would change the rectangle or the scale checked below.
    child->SetAnchorMin(Engine::Vector2(0.2f, 0.3f));
    child->SetAnchorMax(Engine::Vector2(0.4f, 0.5f));
    child->SetSizeDelta(Engine::Vector2(12, 34));
    child->SetAnchoredPosition(Engine::Vector2(5, -6));
    child->transform()->SetLocalScale(Vector3(2, 3, 4));

    EngineClassesExtension::FillParent(child->transform());
    EXPECT_EQ(child->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(child->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(child->offsetMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(child->offsetMax(), Engine::Vector2(0, 0));
    // With the anchors at the parent's corners and both offsets zero, the size comes from the
    // parent alone: 300 by 200, with nothing left of the earlier 12 by 34.
    EXPECT_EQ(child->rect().size(), Engine::Vector2(300, 200));
    ExpectVector(child->transform()->localScale(), Vector3(1, 1, 1));
}

TEST(EngineClassesExtension, FillParentLeavesAPlainTransformAlone) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("Parent");
    auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition(Vector3(1, 2, 3));
    child->transform()->SetLocalScale(Vector3(2, 3, 4));

    // Without a layout rectangle the call changes nothing, not even the scale, and it does not add
    // a RectTransform to make the stretch possible.
    EngineClassesExtension::FillParent(child->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->localScale(), Vector3(2, 3, 4));
    EXPECT_FALSE(child->GetComponent<Engine::RectTransform>());
}

TEST(EngineClassesExtension, SafeDestroyWaitsForTheEndOfTheFrame) {
    FrameworkTests::FrameworkTestWorld world;
    auto object = Engine::GameObject::Create("Doomed");
    EngineClassesExtension::SafeDestroy(object);
    // The handle stays valid until the frame step has run, so code later in the same frame can
    // still use the object.
    EXPECT_TRUE(object);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(object);
    // The handle now refers to a destroyed object, and destroying it again has to be harmless.
    EXPECT_NO_THROW(EngineClassesExtension::SafeDestroy(object));
}

TEST(EngineClassesExtension, InstantiatesARegisteredTemplateUnderAParent) {
    FrameworkTests::FrameworkTestWorld world;
    // The template must be registered before it is instantiated: a path without a registration
    // throws, as the last check shows, and does not return an empty handle.
    Engine::Resources::RegisterTemplate("Templates/Cup", [] { return Engine::GameObject::Create("Cup"); });
    auto parent = Engine::GameObject::Create("Tray");
    auto cup = EngineClassesExtension::Instantiate<Engine::GameObject>("Templates/Cup", parent->transform());
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->transform()->parent(), parent->transform());
    EXPECT_ANY_THROW(EngineClassesExtension::Instantiate<Engine::GameObject>("Templates/Missing"));
}

TEST(EngineClassesExtension, GetRootComponentFindsTheFirstOfTheSceneInactiveIncluded) {
    FrameworkTests::FrameworkTestWorld world;
    auto scene = Engine::SceneManager::GetActiveScene();
    // A scene in which no object has the component gives an empty result.
    EXPECT_FALSE(EngineClassesExtension::GetRootComponent<Engine::ParticleSystem>(scene));
    auto hidden = Engine::GameObject::Create("Hidden");
    auto system = hidden->AddComponent<Engine::ParticleSystem>();
    // Deactivated before the lookup, so the match below proves that inactive objects are searched
    // too.
    hidden->SetActive(false);
    EXPECT_EQ(EngineClassesExtension::GetRootComponent<Engine::ParticleSystem>(scene), system);
    // A default-constructed scene gives an empty result and does not fall back to the active
    // scene, where the component does exist.
    EXPECT_FALSE(EngineClassesExtension::GetRootComponent<Engine::ParticleSystem>(Engine::Scene()));
}

TEST(TransformExtension, ReplacesOneCoordinateLocallyOrInTheWorld) {
    FrameworkTests::FrameworkTestWorld world;
    auto parent = Engine::GameObject::Create("A");
    parent->transform()->SetPosition(Vector3(10, 10, 10));
    auto child = Engine::GameObject::Create("B");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition(Vector3(1, 2, 3));
    // Each call must keep the other two coordinates, so the expected vectors build on one another
    // from here to the end of the test.
    TransformExtension::SetLocalPositionY(child->transform(), 5);
    ExpectVector(child->transform()->localPosition(), Vector3(1, 5, 3));
    TransformExtension::SetLocalPositionZ(child->transform(), -1);
    ExpectVector(child->transform()->localPosition(), Vector3(1, 5, -1));
    TransformExtension::SetLocalPositionX(child->transform(), 0);
    ExpectVector(child->transform()->localPosition(), Vector3(0, 5, -1));
    // World x of 0 means a local x of -10 under the parent at 10. Y and z keep their world values,
    // 10 + 5 = 15 and 10 - 1 = 9.
    TransformExtension::SetGlobalPositionX(child->transform(), 0);
    ExpectVector(child->transform()->position(), Vector3(0, 15, 9));
    TransformExtension::SetGlobalPositionY(child->transform(), 1);
    TransformExtension::SetGlobalPositionZ(child->transform(), 2);
    ExpectVector(child->transform()->position(), Vector3(0, 1, 2));
}

TEST(TransformExtension, FullTransformNameListsTheAncestorsRootFirst) {
    FrameworkTests::FrameworkTestWorld world;
    auto root = Engine::GameObject::Create("Root");
    // A root also gets the leading slash, so a name starts with "/" at whatever depth the
    // transform sits.
    EXPECT_EQ(TransformExtension::FullTransformName(root->transform()), "/Root");
    auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto leaf = Engine::GameObject::Create("Leaf");
    leaf->transform()->SetParent(child->transform());
    EXPECT_EQ(TransformExtension::FullTransformName(leaf->transform()), "/Root/Child/Leaf");
    // An absent transform gives an empty text, without even the slash.
    EXPECT_EQ(TransformExtension::FullTransformName({}), "");
}
