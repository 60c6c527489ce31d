// The interstitial content's hold on its three cached files.
#include <gtest/gtest.h>

#include <memory>

#include "ads/crosspromo/api/test/TestAdData.h"
#include "ads/crosspromo/sources/InterstitialAdContent.h"

namespace {

// The count starts at 1 for the test's own hold and nothing is deleted at zero, so a test can read
// it after any number of releases.
class CountedFile final : public CrossPromo::Content::IContentFileDescriptor {
public:
    const std::optional<std::string>& Path() const override { return path; }
    const std::optional<std::string>& ETag() const override { return path; }
    int ReferenceCount() const override { return count; }
    void RetainReference() override { ++count; }
    void ReleaseReference() override { --count; }
    std::optional<std::string> path = "file";
    int count = 1;
};

// The constructor takes each count from 1 to 2 and the first Dispose brings it back to 1. A second
// release would reach 0 and give away the hold that belongs to the file's owner.
TEST(InterstitialAdContent, DisposingReleasesOneReferenceOnEachOfItsThreeFilesOnce) {
    auto video = std::make_shared<CountedFile>();
    auto page = std::make_shared<CountedFile>();
    auto image = std::make_shared<CountedFile>();
    CrossPromo::Sources::InterstitialAdContent content(
        std::make_shared<CrossPromo::ApiClient::Test::InterstitialAdData>(), video, page, image);
    for (const auto& file : {video, page, image}) EXPECT_EQ(file->count, 2);
    content.Dispose();
    content.Dispose();
    for (const auto& file : {video, page, image}) EXPECT_EQ(file->count, 1);
}

// A null file stands for a missing creative, so both the constructor and Dispose have to pass over
// it while still counting the image.
TEST(InterstitialAdContent, AContentWithoutSomeCreativesHoldsOnlyTheOthers) {
    auto image = std::make_shared<CountedFile>();
    CrossPromo::Sources::InterstitialAdContent content(
        std::make_shared<CrossPromo::ApiClient::Test::InterstitialAdData>(), nullptr, nullptr, image);
    EXPECT_EQ(image->count, 2);
    content.Dispose();
    EXPECT_EQ(image->count, 1);
}

}  // namespace
