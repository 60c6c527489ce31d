// Build flags and the packaged build-information map: read once, empty without the resource.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Debug.h"
#include "framework/helpers/BuildInfo.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::BuildInfo;

TEST(BuildInfo, TheShippedBuildIsNoDebugBuild) {
    EXPECT_FALSE(BuildInfo::IsDebugBuild);
    EXPECT_FALSE(BuildInfo::IsUaBuild);
    EXPECT_FALSE(BuildInfo::IsChinaBuild);
}

TEST(BuildInfo, KeysAndResourcePathAreFixed) {
    // The lookups find an entry by exactly this text, so the step that writes the build
    // information has to use the same names.
    EXPECT_EQ(BuildInfo::BuildNumberKey, "BuildNumber");
    EXPECT_EQ(BuildInfo::BranchKey, "GitBranch");
    EXPECT_EQ(BuildInfo::GitCommitHashKey, "GitCommitHash");
    // The path carries no extension, while the file the tests write for it is
    // jenkins_build_info.json.
    EXPECT_EQ(BuildInfo::BuildInfoFileResourcePath, "jenkins_build_info");
}

TEST(BuildInfo, WithoutTheResourceEveryKeyIsEmptyForTheRestOfTheProcess) {
    FrameworkTests::FrameworkTestWorld world;
    // This first lookup finds no resource and stores an empty map. The file written next comes too
    // late, because later lookups are answered from the stored map.
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitBranch"), "");
    world.WriteResource("jenkins_build_info.json", R"({"GitBranch": "release"})");
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitBranch"), "");
    EXPECT_TRUE(BuildInfo::BuildInfoDictionary()->empty());
}

TEST(BuildInfo, TheResourceGivesItsValuesAndMissingKeysGiveEmptyText) {
    FrameworkTests::FrameworkTestWorld world;
    world.WriteResource("jenkins_build_info.json",
                        R"({"BuildNumber": "412", "GitBranch": "release/2.3", "GitCommitHash": "9f1c2e"})");
    EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "412");
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitBranch"), "release/2.3");
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitCommitHash"), "9f1c2e");
    // An unknown key gives the same empty text as a missing resource, so a caller cannot tell the
    // two apart from the value.
    EXPECT_EQ(BuildInfo::GetInfoByKey("Unknown"), "");
    EXPECT_EQ(BuildInfo::BuildInfoDictionary()->size(), 3u);
}

TEST(BuildInfo, AMalformedResourceIsLoggedInEveryBuildAndReadAsEmpty) {
    // Three ways to be malformed: text that does not parse, an array in place of an object, and an
    // object holding a number in place of a string. In the last case the one wrong value empties
    // the whole map.
    const std::vector<std::string> documents = {R"(not json)", R"(["BuildNumber"])", R"({"BuildNumber": 412})"};
    for (const auto& document : documents) {
        SCOPED_TRACE(document);
        // Each document needs a world of its own. The map is read once, so within a shared world
        // the second document would never be read and its error never logged.
        FrameworkTests::FrameworkTestWorld world;
        world.WriteResource("jenkins_build_info.json", document);
        // The capture has to be in place before the first lookup, since that lookup reads the
        // resource and logs the error.
        Engine::LogCapture log;
        EXPECT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "");
        EXPECT_TRUE(BuildInfo::BuildInfoDictionary()->empty());
        EXPECT_TRUE(log.HasContaining(Engine::LogType::Error,
                                      "Build information 'jenkins_build_info' is not a JSON object of strings"));
    }
}

TEST(BuildInfo, TheCachedMapIsReadFromWorkerThreads) {
    FrameworkTests::FrameworkTestWorld world;
    world.WriteResource("jenkins_build_info.json", R"({"BuildNumber": "412"})");
    ASSERT_EQ(BuildInfo::GetInfoByKey("BuildNumber"), "412");  // first use on the main thread
    std::vector<std::thread> readers;
    // The list has its full length before a thread starts and is not resized afterwards. Each
    // thread writes only its own element, so the writes need no lock.
    std::vector<std::string> seen(4);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&seen, i] {
            for (int round = 0; round < 100; ++round) seen[i] = BuildInfo::GetInfoByKey("BuildNumber");
        });
    }
    // Joining makes the threads' writes visible to the checks below, and it is required anyway:
    // destroying a thread that is still joinable ends the program.
    for (auto& reader : readers) reader.join();
    for (const auto& value : seen) EXPECT_EQ(value, "412");
}
