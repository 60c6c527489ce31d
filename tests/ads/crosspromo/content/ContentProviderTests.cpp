// The creative cache against a loopback server: where files land, how they are reused, revalidated, replaced
// and evicted, and what a broken index or a full disk does.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/errors/Exception.h"
#include "tests/ads/crosspromo/content/ContentProviderFixture.h"

using CrossPromo::Content::ContentProviderItemStatus;
using CrossPromo::Content::IOException;
using TestSupport::ScriptedAnswer;
namespace fs = std::filesystem;

namespace {

// A 200 answer with an ETag, the value the cache stores and later sends back to ask whether the
// file has changed.
ScriptedAnswer Creative(const std::string& body, const std::string& eTag) {
    return ScriptedAnswer::Status(200, body).WithHeader("ETag", eTag);
}

}  // namespace

// Opening the cache creates its folders but leaves no index file, since there is nothing to record
// yet.
TEST_F(ContentProviderFixture, AFirstStartMakesEmptyFoldersAndWritesNoIndex) {
    Connect();
    auto cache = Open();
    EXPECT_TRUE(cache->IsReady());
    EXPECT_TRUE(fs::is_directory(root / "data"));
    EXPECT_TRUE(fs::is_directory(root / "temp"));
    EXPECT_FALSE(fs::exists(root / "context.json"));
    EXPECT_TRUE(cache->Context().CachedItems.empty());
}

TEST_F(ContentProviderFixture, ADownloadedFileLandsUnderItsFormatAndExtensionAndTheIndexIsWrittenAtOnce) {
    Connect();
    auto cache = Open();
    server.Answer(Creative("video-bytes", "v1"));
    auto task = Fetch(*cache, "/cdn/a.mp4");
    // Result() rethrows a task's error, so the fault is checked first and reported with its
    // description.
    ASSERT_FALSE(task.IsFaulted()) << Core::DescribeException(task.Exception());
    Descriptor file = task.Result();
    ASSERT_TRUE(file && file->Path());

    const fs::path stored(*file->Path());
    // The folder comes from the format and extension given in the request. The file name is a
    // lower-case GUID and has nothing to do with the "a" in the URL.
    EXPECT_EQ(stored.parent_path(), root / "data" / "Interstitial" / "mp4");
    EXPECT_TRUE(std::regex_match(stored.filename().string(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.mp4")));
    EXPECT_EQ(Read(stored), "video-bytes");
    EXPECT_EQ(file->ETag(), "v1");
    // A file that no content has retained already counts one; a content that holds it adds its
    // own.
    EXPECT_EQ(file->ReferenceCount(), 1);
    // Nothing may stay behind in the temporary folder once the file has reached its final place.
    EXPECT_TRUE(fs::is_empty(root / "temp"));

    const auto index = nlohmann::json::parse(Read(root / "context.json"));
    EXPECT_EQ(index["Version"], 1);
    // Items are keyed by the full URL, not by the file name.
    const auto& item = index["CachedItems"][server.Url("/cdn/a.mp4")];
    EXPECT_EQ(item["FileDescriptor"]["Path"], stored.string());
    EXPECT_EQ(item["FileDescriptor"]["ETag"], "v1");
    // ISO 8601 in UTC, two days apart.
    const std::string lastUse = item["LastUseTime"];
    EXPECT_TRUE(std::regex_match(lastUse, std::regex(R"(2000-01-01T00:00:\d\d(\.\d+)?Z)"))) << lastUse;
    // The test clock starts on 1 January 2000, so swapping "01T" for "03T" in the last use gives
    // the expected expiry, two days later to the fraction of a second.
    EXPECT_EQ(item["ExpirationDate"], std::regex_replace(lastUse, std::regex("01T"), "03T"));
    EXPECT_EQ(index["JunkFiles"], nlohmann::json::array());

    std::cout << "index: " << index.dump(2) << "\n";
    for (const auto& seen : server.Requests()) {
        std::cout << "received: " << seen.method << " " << seen.path << "\n";
        for (const auto& [name, value] : seen.headers) std::cout << "    " << name << ": " << value << "\n";
    }
}

TEST_F(ContentProviderFixture, TwoRequestsForOneCreativeShareOneDownload) {
    Connect();
    auto cache = Open();
    // The held answer keeps the first download open until Release, so the second request is sure
    // to meet it still running.
    server.Answer(Creative("video", "v1").Held());
    auto first = Request(*cache, "/cdn/a.mp4");
    auto second = Request(*cache, "/cdn/a.mp4");
    ASSERT_TRUE(server.WaitForRequests(2));  // the promotions and the one creative
    server.Release();
    ASSERT_TRUE(Drive(first));
    ASSERT_TRUE(Drive(second));
    // Both tasks give the same descriptor object. The next check is needed because two null
    // results would be equal as well.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ContentProviderFixture, AFreshFileIsServedWithoutTheNetworkAndTheIndexWaitsFiveMinutes) {
    Connect();
    auto cache = Open();
    server.Answer(Creative("video", "v1"));
    Descriptor file = Fetch(*cache, "/cdn/a.mp4").Result();
    // The first download wrote the index. With the file removed, its return shows exactly when the
    // cache writes again.
    fs::remove(root / "context.json");

    // A tick is 100 ns, so a second is 10,000,000 ticks and this step is 240 s. That is short of
    // the five-minute interval, so the hit changes the last use in memory only.
    clock->SetUtcNowTicks(clock->UtcNowTicks() + 4 * 60 * 10000000LL);  // 4 minutes
    auto again = Request(*cache, "/cdn/a.mp4");
    ASSERT_TRUE(again.IsCompleted()) << "no download for a fresh file";
    EXPECT_EQ(again.Result(), file);
    EXPECT_FALSE(fs::exists(root / "context.json"));

    // 240 s and 61 s make 301 s since the last write, just over the 300 s limit, and this hit
    // writes the index.
    clock->SetUtcNowTicks(clock->UtcNowTicks() + 61 * 10000000LL);
    EXPECT_EQ(Request(*cache, "/cdn/a.mp4").Result(), file);
    EXPECT_TRUE(fs::exists(root / "context.json"));
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ContentProviderFixture, AStaleFileAnswered304KeepsItsFileAndIsFreshForTwoMoreDays) {
    Connect();
    auto cache = Open();
    server.Answer(Creative("video", "v1"));
    Descriptor file = Fetch(*cache, "/cdn/a.mp4").Result();
    const std::string path = *file->Path();

    // Just past the two days for which a downloaded file counts as fresh, so the next request has
    // to ask the server.
    AdvanceDays(2.01);
    server.Answer(ScriptedAnswer::Status(304).WithHeader("ETag", "v1"));
    EXPECT_EQ(Fetch(*cache, "/cdn/a.mp4").Result(), file);
    // Looks for the tag inside the header rather than comparing the whole value, so quotes around
    // it make no difference.
    EXPECT_NE(server.Requests().back().Header("If-None-Match").value_or("").find("v1"), std::string::npos);
    EXPECT_EQ(file->Path(), path);
    EXPECT_EQ(file->ETag(), "v1");
    EXPECT_EQ(Read(path), "video");

    // This is 4.00 days after the download but only 1.99 after the 304, so the two days are
    // counted anew from the revalidation.
    AdvanceDays(1.99);
    EXPECT_TRUE(Request(*cache, "/cdn/a.mp4").IsCompleted()) << "still fresh: no request";
    // Now 2.01 days after the 304. The request served in between updated the last use but did not
    // extend the freshness, so the item is expired.
    AdvanceDays(0.02);
    EXPECT_EQ(cache->Context().CachedItems.begin()->second->Status(), ContentProviderItemStatus::Expired);
}

// Both rounds replace a stale file with a new one; they differ only in whether somebody still
// holds the old descriptor. Without a holder the old file goes at once, otherwise it stays on disk
// and is listed among the junk files.
TEST_F(ContentProviderFixture, AReplacedFileGoesAtOnceUnlessAContentHoldsIt) {
    struct Case {
        bool held;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.held ? "held" : "not held");
        Connect();
        auto cache = Open();
        server.Answer(Creative("old", "v1"));
        Descriptor old = Fetch(*cache, "/cdn/a.mp4").Result();
        const std::string oldPath = *old->Path();
        // Stands for a content that is still playing the file.
        if (c.held) old->RetainReference();

        AdvanceDays(3);
        server.Answer(Creative("new", "v2"));
        Descriptor replaced = Fetch(*cache, "/cdn/a.mp4").Result();
        ASSERT_NE(replaced, old);
        EXPECT_NE(*replaced->Path(), oldPath);
        EXPECT_EQ(Read(*replaced->Path()), "new");
        EXPECT_EQ(replaced->ETag(), "v2");
        EXPECT_EQ(fs::exists(oldPath), c.held);
        EXPECT_EQ(cache->Context().JunkFiles.count(oldPath), c.held ? 1u : 0u);

        // The first cache is closed before the second opens the same folder. Reference counts do
        // not outlive it, so the start can delete a file that was held, while the replacement must
        // survive.
        cache.reset();
        auto restarted = Open();  // the next start deletes what was still held
        EXPECT_FALSE(fs::exists(oldPath));
        EXPECT_TRUE(fs::exists(*replaced->Path()));
        // The next round connects a new client and expects an empty cache, so the old client is
        // shut down and the folder removed.
        client->Disconnect();
        Pump();
        fs::remove_all(root);
    }
}

TEST_F(ContentProviderFixture, A404GivesNothingForANewUrlAndTheStaleFileForAnOldOne) {
    Connect();
    auto cache = Open();
    server.SetFallback(ScriptedAnswer::Status(404));  // the download queue asks twice
    EXPECT_EQ(Fetch(*cache, "/cdn/new.mp4").Result(), nullptr);
    // The item stays in the index without a file. Being Empty, it does not block a later attempt.
    EXPECT_EQ(cache->Context().CachedItems.at(server.Url("/cdn/new.mp4"))->Status(), ContentProviderItemStatus::Empty);
    // A scripted answer goes before the fallback and is used once, so the request after it meets
    // the 404 again.
    server.Answer(Creative("video", "v1"));
    EXPECT_TRUE(Fetch(*cache, "/cdn/new.mp4").Result()) << "tried again on the next request";

    AdvanceDays(3);
    // Taken before the fetch, to prove that the failed revalidation hands back this very
    // descriptor and does not drop it.
    Descriptor stale = cache->Context().CachedItems.at(server.Url("/cdn/new.mp4"))->FileDescriptor;
    EXPECT_EQ(Fetch(*cache, "/cdn/new.mp4").Result(), stale);
    EXPECT_EQ(stale->Path(), cache->Context().CachedItems.at(server.Url("/cdn/new.mp4"))->FileDescriptor->Path());
}

// Age is counted from the last use and checked when a cache opens, so the test closes one cache,
// moves the clock and opens another. The two items lie on either side of the five-day limit, and
// the index entry and the file must go or stay together.
TEST_F(ContentProviderFixture, AnItemUnusedForMoreThanFiveDaysIsEvictedAtTheNextStartWithItsFile) {
    Connect();
    auto cache = Open();
    server.Answer(Creative("old", "v1"));
    const std::string oldPath = *Fetch(*cache, "/cdn/old.mp4").Result()->Path();
    AdvanceDays(1);
    server.Answer(Creative("recent", "v1"));
    const std::string recentPath = *Fetch(*cache, "/cdn/recent.mp4").Result()->Path();
    cache.reset();

    AdvanceDays(4.5);  // old: 5.5 days unused, recent: 4.5
    auto restarted = Open();
    EXPECT_EQ(restarted->Context().CachedItems.count(server.Url("/cdn/old.mp4")), 0u);
    EXPECT_FALSE(fs::exists(oldPath));
    EXPECT_EQ(restarted->Context().CachedItems.count(server.Url("/cdn/recent.mp4")), 1u);
    EXPECT_TRUE(fs::exists(recentPath));
}

TEST_F(ContentProviderFixture, ACorruptIndexWipesTheCacheFolderAndNothingElse) {
    // The broken index and the stored file must be on disk before the cache opens, because the
    // index is read at the start.
    Write(root / "context.json", "{ not json");
    Write(root / "data" / "Interstitial" / "mp4" / "a.mp4", "video");
    // Lies beside the cache folder, not in it, and shows how far the wipe may reach.
    Write(folder / "prefs.db", "progress");
    Connect();
    auto cache = Open();
    EXPECT_TRUE(cache->IsReady());
    EXPECT_FALSE(fs::exists(root / "data" / "Interstitial"));
    EXPECT_FALSE(fs::exists(root / "context.json"));
    EXPECT_TRUE(cache->Context().CachedItems.empty());
    EXPECT_EQ(Read(folder / "prefs.db"), "progress");
}

TEST_F(ContentProviderFixture, AnEditedIndexNamingOutsidePathsDeletesNothingThere) {
    Write(folder / "prefs.db", "progress");
    Write(folder / "other.db", "settings");
    // The text of this path begins with the cache's data folder, but its two ".." steps lead back
    // out to prefs.db. Comparing only the beginning of the path would take it for a cached file.
    const std::string outside = (root / "data" / ".." / ".." / "prefs.db").string();
    // Three ways of naming a file outside: through the data folder, by a relative path and by an
    // absolute one. The item was last used in 1999, more than five days before the test clock, so
    // the start does evict it and the junk list is processed as well.
    Write(root / "context.json", nlohmann::json{{"Version", 1},
                                                {"CachedItems",
                                                 {{"http://old",
                                                   {{"FileDescriptor", {{"Path", outside}, {"ETag", nullptr}}},
                                                    {"ExpirationDate", "1999-01-01T00:00:00Z"},
                                                    {"LastUseTime", "1999-01-01T00:00:00Z"}}}}},
                                                {"JunkFiles", {"../../prefs.db", (folder / "other.db").string()}}}
                                     .dump());
    Connect();
    auto cache = Open();
    EXPECT_TRUE(cache->IsReady());
    // Eviction still removes the entry from the index; only the deletion of the file it names is
    // left out.
    EXPECT_TRUE(cache->Context().CachedItems.empty()) << "the old item is evicted";
    EXPECT_EQ(Read(folder / "prefs.db"), "progress");
    EXPECT_EQ(Read(folder / "other.db"), "settings");
}

// With one failure the cache empties itself, tries again and becomes ready. With two the second
// try fails as well and it gives up, so there is one log line for each failure.
TEST_F(ContentProviderFixture, AFullDiskEvictsEverythingOnceAndRetries) {
    struct Case {
        int failures;
        bool ready;
        size_t diskFullLines;
    };
    for (const Case c : {Case{1, true, 1}, Case{2, false, 2}}) {
        SCOPED_TRACE(c.failures);
        log.Clear();
        int left = c.failures;
        // Only the first `left` folder creations fail. The two rounds throw different error codes,
        // and both have to be recognised as a full disk.
        files->before = [&](const std::string& operation, const std::string&) {
            if (operation == "CreateDirectory" && left > 0) {
                --left;
                throw IOException("Disk full", c.failures == 1 ? ContentProvider::ErrorDiskFull
                                                               : ContentProvider::ErrorHandleDiskFull);
            }
        };
        Write(root / "data" / "Interstitial" / "mp4" / "a.mp4", "video");
        // The item was last used an hour before the test clock's start and would survive the
        // normal five-day rule. If its file is gone, it was the full disk that removed it.
        Write(root / "context.json",
              nlohmann::json{{"Version", 1},
                             {"CachedItems",
                              {{"http://a",
                                {{"FileDescriptor",
                                  {{"Path", (root / "data" / "Interstitial" / "mp4" / "a.mp4")}, {"ETag", nullptr}}},
                                 {"ExpirationDate", "2000-01-03T00:00:00Z"},
                                 {"LastUseTime", "1999-12-31T23:00:00Z"}}}}},
                             {"JunkFiles", nlohmann::json::array()}}
                  .dump());
        // Opening needs no client, so null will do as long as no file is requested.
        auto cache = ContentProvider(root.string(), nullptr, files);
        EXPECT_EQ(cache.IsReady(), c.ready);
        EXPECT_EQ(log.Entries(Engine::LogType::Error).size() > 0, true);
        size_t lines = 0;
        for (const auto& entry : log.Entries(Engine::LogType::Error))
            lines += entry.message == "Not enough disk space!";
        EXPECT_EQ(lines, c.diskFullLines);
        EXPECT_FALSE(fs::exists(root / "data" / "Interstitial" / "mp4" / "a.mp4")) << "evicted with threshold 0";
        // The hook refers to `left`, which ends with this round, while `files` lives on in the
        // fixture. It is therefore removed here.
        files->before = nullptr;
        fs::remove_all(root);
    }
}

// An IOException without one of the disk-full codes gets no eviction and no second try. The
// constructor does not let it out either; the caller learns of it from IsReady().
TEST_F(ContentProviderFixture, OtherStartErrorsLeaveTheCacheNotReady) {
    files->before = [](const std::string& operation, const std::string&) {
        if (operation == "CreateDirectory") throw IOException("Access denied");
    };
    ContentProvider cache(root.string(), nullptr, files);
    EXPECT_FALSE(cache.IsReady());
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "Not enough disk space!"));
}

TEST_F(ContentProviderFixture, WithoutAConnectionARequestFailsWithTheClientsErrorAndIsNotLeftRunning) {
    MakeClient();  // never connected
    auto cache = Open();
    auto task = Request(*cache, "/cdn/a.mp4");
    // The client refuses the download at once, so the task has failed already without a frame
    // being driven.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Core::InvalidOperationException);
    try {
        task.Result();
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "Connection is not ready.");
    }
    const auto& item = cache->Context().CachedItems.at(server.Url("/cdn/a.mp4"));
    // An item left in the downloading state would make later requests join a download that never
    // ends.
    EXPECT_FALSE(item->IsDownloading());
    EXPECT_EQ(item->Status(), ContentProviderItemStatus::Empty);
}

TEST_F(ContentProviderFixture, AFailedIndexWriteEndsEveryJoinedRequestWithTheSameError) {
    Connect();
    auto cache = Open();
    // Set after the cache has opened, so the download itself succeeds and only the writing of the
    // index that follows it fails.
    files->before = [](const std::string& operation, const std::string&) {
        if (operation == "WriteText") throw IOException("Disk unplugged");
    };
    server.Answer(Creative("video", "v1").Held());
    auto first = Request(*cache, "/cdn/a.mp4");
    auto second = Request(*cache, "/cdn/a.mp4");
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Release();
    ASSERT_TRUE(Drive(first));
    ASSERT_TRUE(Drive(second));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), IOException);
    // The error path must also clear the running download, or the next request for this URL would
    // join a finished one.
    EXPECT_FALSE(cache->Context().CachedItems.begin()->second->IsDownloading());
}

TEST_F(ContentProviderFixture, ACancelledDownloadCancelsEveryJoinedRequest) {
    Connect();
    auto cache = Open();
    server.Answer(Creative("video", "v1").Held());
    Core::CancellationTokenSource source;
    // Only the first request carries the token; the second passes None. As both wait on the same
    // download, cancelling it ends both.
    auto first = cache->RequestFileAsync(server.Url("/cdn/a.mp4"), "mp4", "Interstitial", source.Token());
    auto second = Request(*cache, "/cdn/a.mp4");
    source.Cancel();
    ASSERT_TRUE(Drive(first));
    ASSERT_TRUE(Drive(second));
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(cache->Context().CachedItems.begin()->second->Status(), ContentProviderItemStatus::Empty);
    // The answer is let go only after the checks, so the tasks were ended by the cancellation and
    // not by a finished download.
    server.Release();
}
