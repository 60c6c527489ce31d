// The absence test: null handles and pointers, and engine objects once destroyed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/ObjectExtension.h"

namespace ObjectExtension = Modules::General::ObjectExtension;

TEST(ObjectExtension, IsNullForAbsentAndDestroyedObjects) {
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    EXPECT_FALSE(ObjectExtension::IsNull(cup));
    EXPECT_FALSE(ObjectExtension::IsNull(cup.Get()));
    Engine::GameObject* raw = cup.Get();
    Engine::Object::DestroyImmediate(cup);
    EXPECT_TRUE(ObjectExtension::IsNull(cup));
    EXPECT_TRUE(ObjectExtension::IsNull(raw));  // memory lives until the frame ends; it already counts as absent
    EXPECT_TRUE(ObjectExtension::IsNull(Engine::Ref<Engine::GameObject>()));
    EXPECT_TRUE(ObjectExtension::IsNull(nullptr));
}

TEST(ObjectExtension, PlainObjectsAreAbsentOnlyWhenNull) {
    auto value = std::make_shared<int>(3);
    EXPECT_FALSE(ObjectExtension::IsNull(value));
    EXPECT_TRUE(ObjectExtension::IsNull(std::shared_ptr<int>()));
    const int* none = nullptr;
    EXPECT_TRUE(ObjectExtension::IsNull(none));
}
