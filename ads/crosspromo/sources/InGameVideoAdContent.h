// A loaded in-game video: one cached video of one promoted app, for the video window.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ads/crosspromo/api/AdData.h"
#include "ads/crosspromo/content/IContentFileDescriptor.h"
#include "ads/crosspromo/sources/IAdContent.h"

namespace CrossPromo::Sources {

class InGameVideoAdContent final : public AdContent<ApiClient::IInGameVideoAdData> {
public:
    using FilePtr = std::shared_ptr<Content::IContentFileDescriptor>;

    // Takes one reference on the file when there is one.
    InGameVideoAdContent(std::shared_ptr<ApiClient::IInGameVideoAdData> adData, FilePtr videoFile)
        : AdContent(std::move(adData)), videoFile(std::move(videoFile)) {
        if (this->videoFile) this->videoFile->RetainReference();
    }

    const FilePtr& VideoFile() const { return videoFile; }
    std::string Placement;  // set when the window takes it

    void Dispose() override {
        ForgetCallbacks();
        if (disposed) return;
        disposed = true;
        if (videoFile) videoFile->ReleaseReference();
    }

private:
    FilePtr videoFile;
    bool disposed = false;
};

}  // namespace CrossPromo::Sources
