// Initialisation, eviction, requests and the index writes of the creative cache.
#include "ads/crosspromo/content/ContentProvider.h"

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/random/Guid.h"
#include "engine/loop/Debug.h"

namespace CrossPromo::Content {

namespace {

// Serves creatives by URL from an index held in memory and on disk. Construction loads the index,
// clears old files and makes the folders; a full disk leads to one emptying of the cache and a
// second try. A request then returns a fresh file, joins a running download, or downloads into
// "temp", after which Complete moves the file into "data" and saves the index. An item's
// TaskCompletionSource marks its download as running, so it is set before the wait and cleared
// before the result is handed out.
void Log(const std::string& message) { CrossPromoDebug::Log(CrossPromoDebug::Tags::ContentProvider, message); }

bool IsDiskFull(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const IOException& io) {
        return DiskFullCodes::IsDiskFull(io.HResult());
    } catch (...) {
        return false;
    }
}

}  // namespace

ContentProvider::ContentProvider(std::string rootPath, std::shared_ptr<ApiClient::IApiClient> apiClient,
                                 std::shared_ptr<IContentFileSystem> files)
    : folder(std::make_shared<CacheFolder>(std::move(rootPath), std::move(files))), apiClient(std::move(apiClient)) {
    Initialize();
}

// Errors are logged and do not leave the constructor; isReady then stays false.
void ContentProvider::Initialize() {
    std::exception_ptr error;
    try {
        InitializeOnce();
        return;
    } catch (...) {
        error = std::current_exception();
    }
    if (!IsDiskFull(error)) {
        Engine::Debug::LogException(error);
        return;
    }
    Engine::Debug::LogError("Not enough disk space!");
    Engine::Debug::LogException(error);
    if (!needDeleteAndRetry) return;
    // Cleared before the retry, so the recursion goes one level deep: a second full disk ends at
    // the check above.
    needDeleteAndRetry = false;
    try {
        // With 0 days, items last used before this moment go. The index on disk is not rewritten,
        // so the second run loads them again, and its own Evict drops those whose files are gone.
        Evict(0);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return;
    }
    Initialize();
}

void ContentProvider::InitializeOnce() {
    LoadContext();
    IContentFileSystem& files = folder->Files();
    // What lies here was left by downloads that did not complete, since Complete moves finished
    // files out.
    if (files.DirectoryExists(TempPath())) files.DeleteDirectory(TempPath());
    // The junk list is kept: a file that cannot be deleted now is tried again at the next start.
    for (const std::string& path : context->JunkFiles) folder->DeleteCachedFile(path);
    Evict(EvictionDays);
    EnsureDirectory(DataPath());
    EnsureDirectory(TempPath());
    isReady = true;
}

void ContentProvider::LoadContext() {
    std::shared_ptr<ContentProviderContext> loaded;
    if (folder->Files().FileExists(ContextFilePath())) {
        try {
            if (auto text = folder->Files().ReadText(ContextFilePath()))
                loaded = ContentProviderContext::FromJson(*text, folder);
        } catch (...) {
            Log(Core::DescribeException(std::current_exception()));
        }
    }
    if (loaded) {
        context = std::move(loaded);
        return;
    }
    // Without a readable index no file can be matched to its URL, so the cache starts again from
    // nothing.
    folder->Wipe();
    context = std::make_shared<ContentProviderContext>();
}

void ContentProvider::Evict(double thresholdDays) {
    if (context->CachedItems.empty()) return;
    const Core::DateTime now = Core::DateTime::UtcNow();
    // Collected first, because erasing inside the loop would invalidate the map iterator it stands
    // on.
    std::vector<std::pair<std::string, std::optional<std::string>>> evicted;
    for (const auto& [url, item] : context->CachedItems) {
        const std::optional<std::string> path = item->FileDescriptor ? item->FileDescriptor->Path() : std::nullopt;
        // A missing file evicts its item whatever its age. Otherwise the old ETag could bring a
        // 304 and a descriptor without a file.
        if (path && !folder->Files().FileExists(*path)) {
            evicted.emplace_back(url, path);
        } else if ((now - item->LastUseTime).TotalDays() > thresholdDays) {
            evicted.emplace_back(url, path);
        }
    }
    // Evict runs only during construction, before a caller can hold a descriptor, so files are
    // deleted without regard to reference counts.
    for (const auto& [url, path] : evicted) {
        context->CachedItems.erase(url);
        if (path) folder->DeleteCachedFile(*path);
    }
}

void ContentProvider::EnsureDirectory(const std::string& path) {
    if (!folder->Files().DirectoryExists(path)) folder->Files().CreateDirectory(path);
}

Core::Task<ContentProvider::DescriptorPtr> ContentProvider::RequestFileAsync(
    std::string url, std::string extension, std::string promoType, Core::CancellationToken cancellationToken) {
    const std::string targetDirectory = (std::filesystem::path(DataPath()) / promoType / extension).string();
    std::shared_ptr<ContentProviderItem> item;
    if (auto found = context->CachedItems.find(url); found != context->CachedItems.end()) {
        item = found->second;
        if (item->IsDownloading()) {
            Log(url + " requested cache item with status: Downloading");
            // A joined request shares the outcome of the first one: its own cancellationToken is
            // not used, and cancelling the first cancels it too.
            const Core::Task<DescriptorPtr> running = item->TaskCompletionSource->Task();
            co_return co_await running;
        }
        if (item->Status() == ContentProviderItemStatus::Ready) {
            Log(url + " requested cache item with status: Ready");
            item->LastUseTime = Core::DateTime::UtcNow();
            // Unforced, so a run of cache hits does not write the index each time.
            SaveContext(false);
            co_return item->FileDescriptor;
        }
    } else {
        item = std::make_shared<ContentProviderItem>();
        // Entered before the download so that later requests find it. If the download fails, the
        // item stays as Empty and the next request tries again.
        context->CachedItems[url] = item;
        EnsureDirectory(targetDirectory);
    }

    Log("URL: " + url + " requested cache item with status: " + StatusName(item->Status()));
    // This copy completes the joined requests after the item's own has been reset.
    const ContentProviderItem::Completion completion;
    item->TaskCompletionSource = completion;
    const std::string tempFile = (std::filesystem::path(TempPath()) /
                                  (Core::Guid::NewGuid().ToString() + (extension.empty() ? "" : "." + extension)))
                                     .string();
    std::optional<std::string> eTag = item->FileDescriptor ? item->FileDescriptor->ETag() : std::nullopt;

    Modules::Http::DownloadFileResponse response;
    std::exception_ptr failure;
    bool canceled = false;
    try {
        response = co_await apiClient->DownloadFileAsync(url, tempFile, eTag, cancellationToken);
    } catch (const Core::OperationCanceledException&) {
        canceled = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Log("URL: '" + url + "' downloading " + (canceled ? "canceled." : "aborted."));
        // Reset before completing, so a joined request that resumes at once and asks again starts
        // a new download.
        item->TaskCompletionSource.reset();
        if (canceled) {
            completion.TrySetCanceled();
        } else {
            completion.TrySetException(failure);
        }
        std::rethrow_exception(failure);
    }

    DescriptorPtr descriptor;
    try {
        descriptor = Complete(url, *item, response, targetDirectory);
    } catch (...) {
        item->TaskCompletionSource.reset();
        completion.TrySetException(std::current_exception());
        throw;
    }
    completion.TrySetResult(descriptor);
    co_return descriptor;
}

ContentProvider::DescriptorPtr ContentProvider::Complete(const std::string& url, ContentProviderItem& item,
                                                         const Modules::Http::DownloadFileResponse& response,
                                                         const std::string& targetDirectory) {
    Log("URL: '" + url + "' downloading complete with code " + std::to_string(response.ResponseCode));
    const Core::DateTime now = Core::DateTime::UtcNow();
    // A 304 only renews the freshness by 2 days. Codes other than 200 and 304 leave the expiry
    // alone, so a stale item asks the server again at the next request.
    if (response.ResponseCode == 304) {
        item.ExpirationDate = now.AddDays(ContentProviderItem::FreshDays);
    } else if (response.ResponseCode == 200) {
        const std::string downloaded = response.Path.value_or("");
        // RequestFileAsync makes the folder only for new items; one loaded from the index may find
        // it gone.
        EnsureDirectory(targetDirectory);
        const std::string stored =
            (std::filesystem::path(targetDirectory) / std::filesystem::path(downloaded).filename()).string();
        // Moved before the old file is released, so a failed move leaves the item with its old
        // file.
        folder->Files().MoveFile(downloaded, stored);
        if (auto old = item.FileDescriptor) {
            // Gives up the cache's own reference. A count of 1 drops to 0: the file is deleted and
            // Path is null. A count of 2 drops to 1: Path is still set and goes to the junk list.
            old->ReleaseReference();
            // Somebody still shows the old file: it goes at a later start.
            if (old->Path()) context->JunkFiles.insert(*old->Path());
        }
        item.FileDescriptor = std::make_shared<ContentFileDescriptor>(stored, response.ETag, folder);
        item.ExpirationDate = now.AddDays(ContentProviderItem::FreshDays);
    }
    item.LastUseTime = now;
    item.TaskCompletionSource.reset();
    SaveContext(true);
    return item.FileDescriptor;
}

void ContentProvider::SaveContext(bool force) {
    const Core::DateTime now = Core::DateTime::UtcNow();
    if (!force && (now - lastSaveTime).TotalMinutes() < SaveIntervalMinutes) return;
    folder->Files().WriteText(ContextFilePath(), context->ToJson());
    // Set only after a successful write, so a failed one does not delay the next attempt.
    lastSaveTime = now;
}

}  // namespace CrossPromo::Content
