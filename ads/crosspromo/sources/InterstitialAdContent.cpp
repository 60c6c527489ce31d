// The interstitial content's hold on its cached files.
#include "ads/crosspromo/sources/InterstitialAdContent.h"

#include <utility>

namespace CrossPromo::Sources {

// Takes a reference on each given file when built and gives it back in the first Dispose, so the
// files' reference counts stay balanced.
InterstitialAdContent::InterstitialAdContent(std::shared_ptr<ApiClient::IInterstitialAdData> adData, FilePtr videoFile,
                                             FilePtr playableAdFile, FilePtr imageFile)
    : AdContent(std::move(adData)),
      videoFile(std::move(videoFile)),
      playableAdFile(std::move(playableAdFile)),
      imageFile(std::move(imageFile)) {
    // Reads the members through this, because the parameters of the same names have been moved
    // from and are null here.
    for (const FilePtr* file : {&this->videoFile, &this->playableAdFile, &this->imageFile}) {
        if (*file) (*file)->RetainReference();
    }
}

void InterstitialAdContent::Dispose() {
    // Comes before the guard, so callbacks added after the first call are dropped too.
    ForgetCallbacks();
    if (disposed) return;
    disposed = true;
    for (const FilePtr* file : {&videoFile, &playableAdFile, &imageFile}) {
        if (*file) (*file)->ReleaseReference();
    }
}

}  // namespace CrossPromo::Sources
