// The creative cache: each creative URL is downloaded once into "data/<promoType>/<extension>/", reused while
// fresh (2 days), revalidated by its ETag when stale, and evicted at a start after 5 days unused. Main thread
// only; concurrent requests for one URL share one download.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/api/IApiClient.h"
#include "ads/crosspromo/content/CacheFolder.h"
#include "ads/crosspromo/content/ContentProviderContext.h"
#include "ads/crosspromo/content/DiskFullCodes.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "core/time/DateTime.h"

namespace CrossPromo::Content {

class ContentProvider {
public:
    using DescriptorPtr = std::shared_ptr<IContentFileDescriptor>;

    static constexpr int32_t ErrorHandleDiskFull = DiskFullCodes::ErrorHandleDiskFull;
    static constexpr int32_t ErrorDiskFull = DiskFullCodes::ErrorDiskFull;
    static constexpr double EvictionDays = 5;
    static constexpr double SaveIntervalMinutes = 5;

    // Initialises at once; read IsReady afterwards.
    ContentProvider(std::string rootPath, std::shared_ptr<ApiClient::IApiClient> apiClient,
                    std::shared_ptr<IContentFileSystem> files = std::make_shared<ContentFileSystem>());

    bool IsReady() const { return isReady; }
    const std::string& RootPath() const { return folder->RootPath(); }
    std::string TempPath() const { return folder->TempPath(); }
    std::string DataPath() const { return folder->DataPath(); }
    std::string ContextFilePath() const { return folder->ContextFilePath(); }
    const ContentProviderContext& Context() const { return *context; }

    // The local file of url: null when it never downloaded, a stale one when the server answered neither 200 nor
    // 304. Fails with the download's error, or ends cancelled with it.
    Core::Task<DescriptorPtr> RequestFileAsync(std::string url, std::string extension, std::string promoType,
                                               Core::CancellationToken cancellationToken);

    // Writes the index when forced or when 5 minutes have passed since the last write; a write error reaches the
    // caller.
    void SaveContext(bool force);

private:
    void Initialize();
    void InitializeOnce();
    void LoadContext();
    void Evict(double thresholdDays);
    void EnsureDirectory(const std::string& path);
    // Completes the download of url with its response; any error here fails the joined requests too.
    DescriptorPtr Complete(const std::string& url, ContentProviderItem& item,
                           const Modules::Http::DownloadFileResponse& response, const std::string& targetDirectory);

    std::shared_ptr<const CacheFolder> folder;
    std::shared_ptr<ApiClient::IApiClient> apiClient;
    std::shared_ptr<ContentProviderContext> context = std::make_shared<ContentProviderContext>();
    Core::DateTime lastSaveTime = Core::DateTime::UtcNow();
    bool needDeleteAndRetry = true;
    bool isReady = false;
};

}  // namespace CrossPromo::Content
