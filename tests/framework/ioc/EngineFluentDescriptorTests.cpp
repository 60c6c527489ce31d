/*
 * Checks how a service container hands out engine objects built from a resource path, a given
 * reference or a ready instance. A test configures a builder from CreateEngineService, binds it to
 * a Ref handle type and requests the object through the container, or calls CreateInstance
 * directly to skip the container. EngineServices supplies a registered template and counts how
 * often it is built, which shows whether a load took place. The Resources state is process-wide,
 * so that helper resets it before and after each use.
 */
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/resources/Resources.h"
#include "framework/ioc/EngineFluentDescriptor.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/TypeNameHelper.h"

using namespace Modules::General::Ioc;
using Engine::GameObject;
using Engine::Ref;
using Engine::Resources;
using Extensions = EngineFluentDescriptorExtensions;

namespace {

// A clean engine with the template "Templates/Cup", whose builds are counted.
class EngineServices {
public:
    // Clears templates left by earlier tests before adding its own. The members, including the
    // engine world, are already built when this body runs.
    EngineServices() {
        Resources::ResetForTests();
        RegisterCup("Cup root");
    }
    ~EngineServices() { Resources::ResetForTests(); }
    // The registered template lambda holds this, so a copy would leave it counting builds on the
    // original object.
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // Registering the path again destroys the template object built before.
    void RegisterCup(std::string rootName) {
        // The root name is captured by value because the lambda runs later, when the template is
        // first needed, not during registration.
        Resources::RegisterTemplate("Templates/Cup", [this, rootName] {
            ++builds;
            return GameObject::Create(rootName);
        });
    }

    Ref<GameObject> Resolve() { return Extensions::GetEngineService<GameObject>(*container); }

    Engine::TestWorld world;
    std::shared_ptr<ServiceContainer> container = std::make_shared<ServiceContainer>();
    int builds = 0;
};

}  // namespace

// The container works with Ref handles, so these need type descriptors too. The handle is a value
// type, and it has two spellings: ToString keeps the generic form with the backtick, while the
// display name uses angle brackets.
TEST(EngineFluentDescriptor, HandleTypesHaveEngineDescriptors) {
    const Core::Type* handle = Core::TypeOf<Ref<GameObject>>();
    EXPECT_EQ(handle->ToString(), "Engine.Ref`1[Engine.GameObject]");
    EXPECT_TRUE(handle->IsValueType());
    EXPECT_EQ(Modules::General::TypeNameHelper::GetTypeDisplayName(handle), "Engine.Ref<Engine.GameObject>");
    EXPECT_TRUE(Core::TypeOf<Engine::Object>()->IsAssignableFrom(Core::TypeOf<GameObject>()));
}

// Instantiation on demand is the default, so a transient binding yields two different copies. The
// copy is named after the last part of the path, "Cup", plus "(Clone)", and not after the root
// name "Cup root".
TEST(EngineFluentDescriptor, DefaultsGiveAFreshCopyOfTheTemplateOnEveryRequest) {
    EngineServices engine;
    Extensions::CreateEngineService<GameObject>(engine.container)
        ->SetPathToResource("Templates/Cup")
        ->BindTo<Ref<GameObject>>()
        ->AsTransient();
    Ref<GameObject> first = engine.Resolve();
    Ref<GameObject> second = engine.Resolve();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first->name(), "Cup(Clone)");
    EXPECT_FALSE(first == Resources::Load<GameObject>("Templates/Cup"));
}

// Without instantiation the service is the loaded asset itself, so even a transient binding
// returns the same object each time.
TEST(EngineFluentDescriptor, KeptAssetWithoutInstantiationIsTheSameUntilItIsDestroyed) {
    EngineServices engine;
    auto builder = Extensions::CreateEngineService<GameObject>(engine.container);
    builder->SetPathToResource("Templates/Cup")
        ->SetInstantiateOnDemand(false)
        ->SetKeepReferenceToResource(true)
        ->BindTo<Ref<GameObject>>()
        ->AsTransient();
    Ref<GameObject> asset = engine.Resolve();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset == Resources::Load<GameObject>("Templates/Cup"));
    EXPECT_TRUE(engine.Resolve() == asset);

    // Destroys the first asset, so the kept reference turns false. The next request has to notice
    // that and load again instead of returning the dead handle; the new object is then kept in
    // turn.
    engine.RegisterCup("Second cup root");
    EXPECT_FALSE(asset);
    Ref<GameObject> reloaded = engine.Resolve();
    ASSERT_TRUE(reloaded);
    EXPECT_FALSE(reloaded == asset);
    EXPECT_TRUE(engine.Resolve() == reloaded);
}

// A given reference needs no path and no load, which the build count of 0 proves. CreateInstance
// returns a boxed value, so the handle is unboxed before the comparison.
TEST(EngineFluentDescriptor, GivenReferenceIsUsedInsteadOfLoading) {
    EngineServices engine;
    Ref<GameObject> own = GameObject::Create("Own");
    auto builder = Extensions::CreateEngineService<GameObject>(engine.container);
    builder->SetReferenceToResource(own)->SetInstantiateOnDemand(false);
    EXPECT_TRUE(builder->CreateInstance(*engine.container).Unbox<Ref<GameObject>>() == own);
    EXPECT_EQ(engine.builds, 0);
}

// The same missing path ends in two ways. Without instantiation the result is simply empty; with
// it, there is nothing to copy and the call throws.
TEST(EngineFluentDescriptor, MissingAssetIsAbsentOrFailsToInstantiate) {
    EngineServices engine;
    auto kept = Extensions::CreateEngineService<GameObject>(engine.container);
    kept->SetPathToResource("Templates/None")->SetInstantiateOnDemand(false);
    EXPECT_FALSE(kept->CreateInstance(*engine.container));

    auto copied = Extensions::CreateEngineService<GameObject>(engine.container);
    copied->SetPathToResource("Templates/None");
    try {
        copied->CreateInstance(*engine.container);
        FAIL();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The Object you want to instantiate is null.");
    }
}

// With a ready instance the implementation type is the handle, Ref<GameObject>, not GameObject,
// and no factory is set because nothing has to be created.
TEST(EngineFluentDescriptor, UseInstanceRegistersTheGivenObjectAsAHandle) {
    EngineServices engine;
    Ref<GameObject> own = GameObject::Create("Own");
    auto builder = Extensions::CreateEngineService<GameObject>(engine.container);
    builder->SetImplementationInstance(own)->SetUseInstance()->BindTo<Ref<GameObject>>()->AsSingleton();
    EXPECT_EQ(builder->ImplementationType(), Core::TypeOf<Ref<GameObject>>());
    EXPECT_FALSE(builder->ImplementationFactory());
    EXPECT_TRUE(engine.Resolve() == own);

    Engine::Object::DestroyImmediate(own);
    EXPECT_FALSE(engine.Resolve()) << "the container holds a handle, which turns false with its object";
}
