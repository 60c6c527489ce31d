// One cached creative URL: its file once downloaded, when it goes stale, when it was last used, and the download
// running for it now (joined by every later request of the URL).
#pragma once

#include <memory>
#include <optional>

#include "ads/crosspromo/content/ContentFileDescriptor.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/time/DateTime.h"

namespace CrossPromo::Content {

enum class ContentProviderItemStatus { Empty = 0, Downloading = 1, Ready = 2, Expired = 3 };

const char* StatusName(ContentProviderItemStatus status);

struct ContentProviderItem {
    using Completion = Core::TaskCompletionSource<std::shared_ptr<IContentFileDescriptor>>;

    static constexpr double FreshDays = 2;

    std::shared_ptr<ContentFileDescriptor> FileDescriptor;  // null until a download succeeded
    Core::DateTime ExpirationDate = Core::DateTime::UtcNow().AddDays(FreshDays);
    Core::DateTime LastUseTime = Core::DateTime::UtcNow();
    std::optional<Completion> TaskCompletionSource;  // not kept in the index

    bool IsDownloading() const { return TaskCompletionSource.has_value(); }
    bool IsExpired() const { return FileDescriptor && Core::DateTime::UtcNow() > ExpirationDate; }
    ContentProviderItemStatus Status() const {
        if (IsDownloading()) return ContentProviderItemStatus::Downloading;
        if (FileDescriptor) return IsExpired() ? ContentProviderItemStatus::Expired : ContentProviderItemStatus::Ready;
        return ContentProviderItemStatus::Empty;
    }
};

}  // namespace CrossPromo::Content
