// The three Play Games classes as native code calls them, and the driver that scripts their answers and sends
// them on the Java thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "android/AndroidRuntime.h"
#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/java/JavaLibraryThread.h"
#include "android/java/JavaProxy.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XULocalUserGPGSJava.h"
#include "android/xubridge/XUSavedGamesGPGSJava.h"
#include "android/xubridge/XUSocialGPGSJava.h"
#include "engine/loop/Application.h"
#include "tests/android/AndroidFixture.h"
#include "tests/support/TemporaryFolder.h"

using namespace Android;
using namespace Android::XUBridge;

namespace {

// Records what Java called it with, and on which thread.
struct Recorder : JavaProxy {
    Recorder() : JavaProxy(IXUBridgeCallbackName) {}
    JavaValue Invoke(const std::string&, const JavaArgs& args) override {
        // Replies arrive on the Java thread while the test thread reads, so both this method and
        // Received take the lock. The method name is ignored, so a call to any method of the
        // interface is recorded with its arguments.
        std::lock_guard lock(mutex);
        received.push_back(args);
        thread = std::this_thread::get_id();
        return JavaValue();
    }
    std::vector<JavaArgs> Received() {
        std::lock_guard lock(mutex);
        return received;
    }
    std::mutex mutex;
    std::vector<JavaArgs> received;
    std::thread::id thread;
};

// Gives each test its own data folder as the persistent path, so a saved game from one test cannot
// show up in another.
class XUGPGSJavaTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        Engine::Application::SetPersistentDataPath(data.string());
    }
    void TearDown() override {
        // Drains the Java thread while the data path still stands and the runtime is still up.
        // Clearing the path first could let a late task run with no storage folder.
        JavaLibraryThread::WaitIdle();
        Engine::Application::SetPersistentDataPath("");
        AndroidFixture::TearDown();
    }

    // The class is looked up by name on every call, so the helper also works after Restart. The
    // return type is a JNI descriptor: "V" for void, "Z" for boolean, "Ljava/lang/String;" for a
    // string.
    static JavaValue Call(const char* className, const std::string& method, const JavaArgs& args = {},
                          const std::string& returnType = "V") {
        return JavaClassLoader::FindClass(className)->CallStatic(method, args, returnType);
    }
    // Stands in for a new process: the runtime's state is reset and its classes are installed
    // again, but the persistent data path and the files under it are left alone.
    static void Restart() {
        Runtime::ResetForTests();
        Runtime::Install();
    }

    TestSupport::TemporaryFolder data{"gpgs-java"};
};

}  // namespace

TEST_F(XUGPGSJavaTest, SignInAnswersOnTheJavaThreadAndSignsInAsTheReplyArrives) {
    struct Case {
        bool result;
        bool signedInAfter;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        // Starts from the opposite of the expected end state, so the last check proves a change.
        // For {true, true} the player begins signed out and must be signed in after the reply.
        XULocalUserGPGSJava::SetSignedIn(!c.signedInAfter);
        XULocalUserGPGSJava::SetSignInResult(c.result);
        auto callback = std::make_shared<Recorder>();
        // Must come before the call; otherwise the reply could arrive before the test has looked
        // at the unchanged state.
        XUGPGSJavaDevice::HoldReplies(true);
        Call(XULocalUserGPGSJava::ClassName, "XULocalUserGPGSAuthenticate", {callback});
        EXPECT_EQ(XULocalUserGPGSJava::IsSignedIn(), !c.signedInAfter) << "changed before the reply";
        // Releases the one held reply. The checks below do not wait, so they rely on the callback
        // having run by the time this returns.
        EXPECT_EQ(XUGPGSJavaDevice::AnswerHeld(), 1u);
        EXPECT_EQ(callback->Received(), (std::vector<JavaArgs>{{c.result}}));
        EXPECT_EQ(callback->thread, JavaLibraryThread::Id());
        EXPECT_EQ(Call(XULocalUserGPGSJava::ClassName, "XULocalUserGPGSIsAuthenticated", {}, "Z").AsBoolean(),
                  c.signedInAfter);
        XUGPGSJavaDevice::HoldReplies(false);
    }
}

TEST_F(XUGPGSJavaTest, TheProfileTextIsWhatWasScripted) {
    const char* user = XULocalUserGPGSJava::ClassName;
    EXPECT_EQ(Call(user, "XULocalUserGPGSGetCurrentPlayerJSON", {}, "Ljava/lang/String;").AsString(), "");
    XULocalUserGPGSJava::SetProfileJson(R"({"id":"p1"})");
    EXPECT_EQ(Call(user, "XULocalUserGPGSGetCurrentPlayerJSON", {}, "Ljava/lang/String;").AsString(), R"({"id":"p1"})");
    // No profile is a Java null, which differs from the empty string returned before anything was
    // scripted.
    XULocalUserGPGSJava::SetProfileJson(std::nullopt);
    EXPECT_TRUE(Call(user, "XULocalUserGPGSGetCurrentPlayerJSON", {}, "Ljava/lang/String;").IsNull());
}

TEST_F(XUGPGSJavaTest, AGrantedRequestHoldsThePermissionARefusedOneDoesNot) {
    const char* social = XUSocialGPGSJava::ClassName;
    // Only permission 2 is scripted. Permission 1 is granted without any setup.
    XUSocialGPGSJava::SetPermissionGrant(2, false);
    auto granted = std::make_shared<Recorder>();
    auto refused = std::make_shared<Recorder>();
    Call(social, "XUSocialGPGSRequestPermission", {1, granted});
    Call(social, "XUSocialGPGSRequestPermission", {2, refused});
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(granted->Received(), (std::vector<JavaArgs>{{true}}));
    EXPECT_EQ(refused->Received(), (std::vector<JavaArgs>{{false}}));
    EXPECT_TRUE(Call(social, "XUSocialGPGSHasPermission", {1}, "Z").AsBoolean());
    EXPECT_FALSE(Call(social, "XUSocialGPGSHasPermission", {2}, "Z").AsBoolean());
    // Permission 3, which was never requested here, throws instead of reading as not granted.
    EXPECT_THROW(Call(social, "XUSocialGPGSHasPermission", {3}, "Z"), JavaException);
}

TEST_F(XUGPGSJavaTest, ScoreRepliesFollowTheRequestedLeaderboardType) {
    // The second argument of the load call picks the reply. The third differs from it on purpose:
    // own passes 0 then 2, centered 1 then 0. If the third were used, own would get "[]" and
    // centered the score object. Type 1 has no script, so its answer is an empty string.
    XUSocialGPGSJava::SetScoresReply(0, R"({"score":1})");
    XUSocialGPGSJava::SetScoresReply(2, "[]");
    auto own = std::make_shared<Recorder>();
    auto top = std::make_shared<Recorder>();
    auto centered = std::make_shared<Recorder>();
    const char* social = XUSocialGPGSJava::ClassName;
    Call(social, "XUSocialGPGSLoadScores", {"b", 0, 2, -1, own});
    Call(social, "XUSocialGPGSLoadScores", {"b", 2, 2, 10, top});
    Call(social, "XUSocialGPGSLoadScores", {"b", 1, 0, 10, centered});
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(own->Received(), (std::vector<JavaArgs>{{R"({"score":1})"}}));
    EXPECT_EQ(top->Received(), (std::vector<JavaArgs>{{"[]"}}));
    EXPECT_EQ(centered->Received(), (std::vector<JavaArgs>{{""}}));
}

TEST_F(XUGPGSJavaTest, TheJournalKeepsTheOrderAcrossTheThreeClasses) {
    Call(XUSavedGamesGPGSJava::ClassName, "XUSavedGamesGPGSInit");
    Call(XULocalUserGPGSJava::ClassName, "XULocalUserGPGSIsAuthenticated", {}, "Z");
    Call(XUSocialGPGSJava::ClassName, "XUSocialGPGSInit", {JavaValue()});
    // The whole list is compared, so the fixture's own set-up must leave no entries. Nothing is
    // waited for, because a call is written down when it is made, not when it is answered.
    EXPECT_EQ(XUGPGSJavaDevice::Journal(),
              (std::vector<std::string>{"XUSavedGamesGPGSInit", "XULocalUserGPGSIsAuthenticated", "XUSocialGPGSInit"}));
}

TEST_F(XUGPGSJavaTest, ASavedTextReplacesTheFileWholeAndSurvivesARestart) {
    const char* saved = XUSavedGamesGPGSJava::ClassName;
    auto onSave = std::make_shared<Recorder>();
    auto onLoad = std::make_shared<Recorder>();
    Call(saved, "XUSavedGamesGPGSSetCallbacks", {onSave, onLoad});
    Call(saved, "XUSavedGamesGPGSSaveGameProgress", {R"({"a":1})"});
    Call(saved, "XUSavedGamesGPGSSaveGameProgress", {R"({"a":2})"});
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(onSave->Received(), (std::vector<JavaArgs>{{true}, {true}}));
    const auto file = XUSavedGamesGPGSJava::StorageFile();
    EXPECT_TRUE(std::filesystem::exists(file));
    // Once both saves are answered, no file with the temporary suffix may remain beside the stored
    // one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    Restart();
    // Callbacks live only in the runtime, so the restart drops them and they have to be set again
    // before the load can be answered.
    EXPECT_EQ(XUSavedGamesGPGSJava::SaveCallback(), nullptr);
    // A fresh recorder holds nothing from before the restart, so its single entry must come from
    // the file. It is the second text alone, not a mix of both saves.
    auto afterRestart = std::make_shared<Recorder>();
    Call(saved, "XUSavedGamesGPGSSetCallbacks", {onSave, afterRestart});
    Call(saved, "XUSavedGamesGPGSLoadGameProgress");
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(afterRestart->Received(), (std::vector<JavaArgs>{{R"({"a":2})"}}));
}

TEST_F(XUGPGSJavaTest, AFailedSaveKeepsTheOldTextAndDeleteEmptiesTheStore) {
    const char* saved = XUSavedGamesGPGSJava::ClassName;
    auto onSave = std::make_shared<Recorder>();
    auto onLoad = std::make_shared<Recorder>();
    Call(saved, "XUSavedGamesGPGSSetCallbacks", {onSave, onLoad});
    Call(saved, "XUSavedGamesGPGSSaveGameProgress", {"old"});
    // The first save has not been waited for yet. Expecting {true} then {false} therefore needs
    // each result to be fixed when the save is called, not when its reply is sent.
    XUSavedGamesGPGSJava::SetSaveResult(false);
    Call(saved, "XUSavedGamesGPGSSaveGameProgress", {"new"});
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(onSave->Received(), (std::vector<JavaArgs>{{true}, {false}}));
    EXPECT_EQ(XUSavedGamesGPGSJava::StoredText(), "old");

    Call(saved, "XUSavedGamesGPGSDeleteGameProgress");
    // Read straight after the call, so the delete has to take effect before it returns. An emptied
    // store gives no value, not an empty text.
    EXPECT_EQ(XUSavedGamesGPGSJava::StoredText(), std::nullopt);
    Call(saved, "XUSavedGamesGPGSLoadGameProgress");
    // Set after the first load and before the second, so only the second gets it. The first
    // answers "" for the empty store, the second the four-letter text "null", which is a string
    // and not a Java null.
    XUSavedGamesGPGSJava::SetLoadReply("null");
    Call(saved, "XUSavedGamesGPGSLoadGameProgress");
    XUGPGSJavaDevice::WaitForReplies();
    EXPECT_EQ(onLoad->Received(), (std::vector<JavaArgs>{{""}, {"null"}}));
}

TEST_F(XUGPGSJavaTest, WithoutADataPathTheTextLivesInMemory) {
    // Undoes the path from SetUp. With no folder the storage file is an empty path, yet the saved
    // text can still be read back.
    Engine::Application::SetPersistentDataPath("");
    EXPECT_TRUE(XUSavedGamesGPGSJava::StorageFile().empty());
    Call(XUSavedGamesGPGSJava::ClassName, "XUSavedGamesGPGSSaveGameProgress", {"kept"});
    EXPECT_EQ(XUSavedGamesGPGSJava::StoredText(), "kept");
}
