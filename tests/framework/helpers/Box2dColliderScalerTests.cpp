// The collider follows its element's rectangle: size and centre whenever the size changes, wherever the pivot is.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/Box2dColliderScaler.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::Vector2;
using Modules::General::Utilities::Box2dColliderScaler;

namespace {

struct Button {
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::BoxCollider2D> collider;
    Engine::Ref<Box2dColliderScaler> scaler;
};

// The three components share one object, and the braced list is evaluated from left to right, so
// the rectangle and the collider exist before the scaler is added. Reset is left to the test,
// because until then the scaler's references are empty and a resize does not reach the collider.
Button MakeButton(Vector2 pivot) {
    auto object = Engine::GameObject::Create("Button");
    Button button{object->AddComponent<Engine::RectTransform>(), object->AddComponent<Engine::BoxCollider2D>(),
                  object->AddComponent<Box2dColliderScaler>()};
    button.rect->SetPivot(pivot);
    return button;
}

}  // namespace

TEST(Box2dColliderScaler, TheColliderTakesTheRectanglesSizeAndCentre) {
    struct Case {
        Vector2 pivot;
        Vector2 offset;
    };
    // The offset is the rectangle's centre measured from its pivot, (0.5 - pivot) * size on each
    // axis. For a size of 200 by 100, pivot (0, 0) gives (100, 50), pivot (1, 1) gives (-100, -50)
    // and a centred pivot gives zero.
    const Case cases[] = {{{0.5f, 0.5f}, {0, 0}}, {{0, 0}, {100, 50}}, {{1, 1}, {-100, -50}}};
    for (const Case& c : cases) {
        FrameworkTests::FrameworkTestWorld world;
        Button button = MakeButton(c.pivot);
        // The size is set before Reset, so the fit checked below comes from Reset itself and not
        // from a later size change.
        button.rect->SetSizeDelta(Vector2(200, 100));
        button.scaler->Reset();
        EXPECT_EQ(button.collider->size(), Vector2(200, 100));
        EXPECT_EQ(button.collider->offset(), c.offset) << c.pivot.x;
    }
}

TEST(Box2dColliderScaler, EveryLaterResizeFitsTheColliderAgain) {
    FrameworkTests::FrameworkTestWorld world;
    Button button = MakeButton(Vector2(0, 0));
    button.rect->SetSizeDelta(Vector2(200, 100));
    button.scaler->Reset();
    // Reset is not called again: the size change alone has to refit the collider. With the pivot
    // in the corner, the new centre is half of 300 by 50.
    button.rect->SetSizeDelta(Vector2(300, 50));
    EXPECT_EQ(button.collider->size(), Vector2(300, 50));
    EXPECT_EQ(button.collider->offset(), Vector2(150, 25));
}

TEST(Box2dColliderScaler, ResetFillsOnlyEmptyReferencesAndFitsAtOnce) {
    FrameworkTests::FrameworkTestWorld world;
    Button button = MakeButton(Vector2(0, 0));
    button.rect->SetSizeDelta(Vector2(40, 20));
    auto other = Engine::GameObject::Create("Other")->AddComponent<Engine::BoxCollider2D>();
    // The reference is filled by hand with a collider of another object. Reset has to keep it and
    // look up only the missing rectangle, so the fit lands on that other object.
    button.scaler->rootCollider = other;
    button.scaler->Reset();
    EXPECT_EQ(button.scaler->rootTransform, button.rect);
    EXPECT_EQ(other->size(), Vector2(40, 20));
    EXPECT_EQ(other->offset(), Vector2(20, 10));
    EXPECT_EQ(button.collider->size(), Vector2(1, 1));  // not the one referenced
}

TEST(Box2dColliderScaler, WithoutBothReferencesNothingIsFitted) {
    FrameworkTests::FrameworkTestWorld world;
    Button button = MakeButton(Vector2(0.5f, 0.5f));
    // Reset was never called, so both references are still empty. The two resizes must pass
    // without an error and leave the collider at its initial size of 1 by 1 and offset of zero.
    button.rect->SetSizeDelta(Vector2(200, 100));
    button.rect->SetSizeDelta(Vector2(300, 50));
    EXPECT_EQ(button.collider->size(), Vector2(1, 1));
    EXPECT_EQ(button.collider->offset(), Vector2(0, 0));
}
