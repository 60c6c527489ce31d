// A loaded interstitial: up to three cached creatives (video, playable page, end card) of one promoted app.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/api/AdData.h"
#include "ads/crosspromo/content/IContentFileDescriptor.h"
#include "ads/crosspromo/sources/IAdContent.h"

namespace CrossPromo::Sources {

class InterstitialAdContent final : public AdContent<ApiClient::IInterstitialAdData> {
public:
    using FilePtr = std::shared_ptr<Content::IContentFileDescriptor>;

    // Takes one reference on each file given (null: the record has no such creative or it could not be fetched).
    InterstitialAdContent(std::shared_ptr<ApiClient::IInterstitialAdData> adData, FilePtr videoFile,
                          FilePtr playableAdFile, FilePtr imageFile);

    const FilePtr& VideoFile() const { return videoFile; }
    const FilePtr& PlayableAdFile() const { return playableAdFile; }
    const FilePtr& ImageFile() const { return imageFile; }
    std::string Placement;  // set when shown

    // Releases each file's reference once, however often it is called.
    void Dispose() override;

private:
    FilePtr videoFile;
    FilePtr playableAdFile;
    FilePtr imageFile;
    bool disposed = false;
};

}  // namespace CrossPromo::Sources
