// Native entry functions: context handles back to wrappers, transient wrappers once, the rest until disposed.
#include <gtest/gtest.h>

#include <vector>

#include "core/errors/Exception.h"
#include "framework/host/interop/PInvokeCallbackWrappers.h"

using namespace Modules::Quarrin::InteropServices::PInvoke;

namespace {

struct Point {
    int x = 0;
    int y = 0;
};
// Both keys are required: at throws if either is missing, so a partial object does not turn into a
// Point with default values.
void from_json(const nlohmann::json& json, Point& point) {
    json.at("x").get_to(point.x);
    json.at("y").get_to(point.y);
}

}  // namespace

TEST(CallbackWrapperOptions, DefaultIsTransient) {
    EXPECT_EQ(static_cast<int>(CallbackWrapperOptions::None), 0);
    EXPECT_EQ(static_cast<int>(CallbackWrapperOptions::Transient), 1);
    EXPECT_EQ(CallbackWrapperOptions::Default, CallbackWrapperOptions::Transient);
    auto wrapper = std::make_shared<VoidCallbackWrapper>([] {});
    EXPECT_TRUE(wrapper->IsTransient());
    EXPECT_FALSE(std::make_shared<VoidCallbackWrapper>([] {}, CallbackWrapperOptions::None)->IsTransient());
}

// Converting repeatedly reuses one handle. A new handle per call would leave the earlier ones
// allocated after the single Dispose at the end.
TEST(CallbackWrapper, ToIntPtrTwiceGivesTheSameContext) {
    auto wrapper = std::make_shared<Int32CallbackWrapper>([](int32_t) {});
    intptr_t first = wrapper->ToIntPtr();
    EXPECT_NE(first, 0);
    EXPECT_EQ(wrapper->ToIntPtr(), first);
    EXPECT_EQ(wrapper->GetCallback().ptr, first);
    // The function is a static entry point shared by the wrappers of this shape; ptr is what leads
    // it back to this particular one.
    EXPECT_EQ(wrapper->GetCallback().callback, &Int32CallbackWrapperBase::Invoke);
    wrapper->Dispose();
}

TEST(CallbackWrapper, ATransientWrapperFiresOnce) {
    std::vector<bool> received;
    auto wrapper = std::make_shared<BooleanCallbackWrapper>([&](bool value) { received.push_back(value); });
    // The conversion allocates the handle and yields the function and context pair that native
    // code would hold.
    BooleanCallback native = *wrapper;
    native.callback(native.ptr, true);
    native.callback(native.ptr, false);  // the handle was released by the first call
    EXPECT_EQ(received, (std::vector<bool>{true}));
    EXPECT_FALSE(wrapper->IsHandleAllocated());
    wrapper->Dispose();  // already released: nothing
    EXPECT_EQ(received.size(), 1u);
}

TEST(CallbackWrapper, ANonTransientWrapperFiresUntilDisposed) {
    std::vector<int32_t> received;
    // With None, a call leaves the handle allocated, so the values 1 and 2 both arrive. Dispose
    // ends that, and the later call with 3 is ignored without an error.
    auto wrapper = std::make_shared<Int32CallbackWrapper>([&](int32_t value) { received.push_back(value); },
                                                          CallbackWrapperOptions::None);
    Int32Callback native = wrapper->GetCallback();
    native.callback(native.ptr, 1);
    native.callback(native.ptr, 2);
    wrapper->Dispose();
    native.callback(native.ptr, 3);
    EXPECT_EQ(received, (std::vector<int32_t>{1, 2}));
}

TEST(CallbackWrapper, ContextOfAnotherClassIsReleasedAndIgnored) {
    bool called = false;
    auto other = std::make_shared<VoidCallbackWrapper>([&] { called = true; }, CallbackWrapperOptions::None);
    intptr_t context = other->ToIntPtr();
    // The context is valid but belongs to a void wrapper, so the boolean entry function cannot use
    // it. It calls nothing, yet still releases the handle, even though the wrapper was created as
    // non-transient.
    BooleanCallbackWrapperBase::Invoke(context, true);
    EXPECT_FALSE(called);
    EXPECT_FALSE(other->IsHandleAllocated());
    VoidCallbackWrapperBase::Invoke(context);  // released: nothing
    EXPECT_FALSE(called);
}

TEST(CallbackWrapper, ZeroAndUnknownContextsAreIgnored) {
    EXPECT_EQ(CallbackWrapper::FromIntPtr<VoidCallbackWrapperBase>(0), nullptr);
    // An arbitrary number that was not obtained from ToIntPtr; it is looked up and not treated as
    // an address, so the result is null and not a crash.
    EXPECT_EQ(CallbackWrapper::FromIntPtr<VoidCallbackWrapperBase>(123456789), nullptr);
    EXPECT_NO_THROW(VoidCallbackWrapperBase::Invoke(0));
    EXPECT_NO_THROW(StringCallbackWrapperBase::Invoke(987654321, "x"));
}

TEST(CallbackWrapper, AWrapperWithoutCallbackIgnoresItsInvocations) {
    auto wrapper = std::make_shared<StringCallbackWrapper>(nullptr, CallbackWrapperOptions::None);
    StringCallback native = *wrapper;
    EXPECT_NO_THROW(native.callback(native.ptr, "text"));
    // The missing callback does not change the lifetime: a non-transient wrapper keeps its handle
    // until Dispose.
    EXPECT_TRUE(wrapper->IsHandleAllocated());
    wrapper->Dispose();
}

TEST(CallbackWrapper, EveryShapeDeliversItsValue) {
    std::string text;
    int calls = 0;
    auto strings = std::make_shared<StringCallbackWrapper>([&](const std::string& value) { text = value; });
    auto voids = std::make_shared<VoidCallbackWrapper>([&] { ++calls; });
    StringCallback s = *strings;
    s.callback(s.ptr, "hello");
    VoidCallback v = *voids;
    v.callback(v.ptr);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(calls, 1);

    // A second wrapper is needed because the first was transient and its handle went with the
    // "hello" call.
    auto nulls = std::make_shared<StringCallbackWrapper>([&](const std::string& value) { text = value; });
    StringCallback n = *nulls;
    n.callback(n.ptr, nullptr);
    // The text was "hello" before this call, so the empty value shows that the callback ran and
    // that a null pointer arrived as an empty string.
    EXPECT_EQ(text, "");
}

TEST(CallbackWrapper, AbsentWrapperFailsToConvert) {
    try {
        BooleanCallbackWrapperBase::ToNative(nullptr);
        FAIL() << "no exception";
    } catch (const Core::ArgumentNullException& error) {
        // The exception names the parameter, so a caller can tell which argument was null.
        EXPECT_EQ(error.ParamName(), "wrapper");
    }
}

TEST(CallbackWrapper, WrapperNotOwnedBySharedPtrCannotGiveAHandle) {
    // Lives on the stack with no shared_ptr owner. A handle keeps its wrapper alive through shared
    // ownership, which cannot be given here, so ToIntPtr throws.
    VoidCallbackWrapper local([] {});
    EXPECT_THROW(local.ToIntPtr(), Core::InvalidOperationException);
}

TEST(CallbackWrapper, ForStaticMethodHasNoContext) {
    // A lambda without captures converts to a plain function pointer; adding a capture would stop
    // this from compiling.
    auto entry = [](intptr_t, bool) {};
    BooleanCallback pair = BooleanCallback::ForStaticMethod(entry);
    EXPECT_EQ(pair.ptr, 0);
    EXPECT_EQ(pair.callback, static_cast<BooleanCallback::Function>(entry));
    // A null function is accepted too, and the context is still 0.
    EXPECT_EQ(VoidCallback::ForStaticMethod(nullptr).ptr, 0);
}

TEST(JsonCallbackWrapper, DecodesTheTextIntoItsType) {
    Point received;
    auto wrapper = std::make_shared<JsonCallbackWrapper<Point>>([&](Point point) { received = point; });
    StringCallback native = *wrapper;
    // The wrapper uses the string shape on the native side: the text is parsed first, then
    // from_json fills the Point with 3 and -4.
    native.callback(native.ptr, R"({"x": 3, "y": -4})");
    EXPECT_EQ(received.x, 3);
    EXPECT_EQ(received.y, -4);
}

TEST(JsonCallbackWrapper, DecodingErrorsReachTheCaller) {
    auto wrapper = std::make_shared<JsonCallbackWrapper<Point>>([](Point) {});
    StringCallback native = *wrapper;
    // The parse error passes out through the entry function to whoever called it, so the caller
    // has to be able to handle a C++ exception.
    EXPECT_THROW(native.callback(native.ptr, "not json"), nlohmann::json::exception);
}
