// The privacy area's shared records: the popup texts by kind and the popup A/B record.
#include <gtest/gtest.h>

#include "ads/privacy/AbTestPopupData.h"
#include "ads/privacy/PrivacyPopupContentTexts.h"
#include "core/errors/Exception.h"

using namespace Modules::General::Abstraction::Privacy;

namespace {

// Checks the popup text records and the popup A/B record as plain objects, without a queue or a
// service container. TwoPopups holds two separate text objects, so a test can tell by pointer
// which one OfType picked. The A/B record is driven through its version setters and read back
// through the flags that depend on them.
class TwoPopups final : public PrivacyPopupContentTexts {
public:
    Core::Event<>& OnSystemPopupsContentTextsChanged() override { return changed; }
    std::shared_ptr<PopupContentTexts> FirstSystemPopupContentTexts() const override { return first; }
    std::shared_ptr<PopupContentTexts> SecondSystemPopupContentTexts() const override { return second; }

    Core::Event<> changed;
    std::shared_ptr<PopupContentTexts> first = std::make_shared<PopupContentTexts>("A", "a", "yes", "no");
    std::shared_ptr<PopupContentTexts> second = std::make_shared<PopupContentTexts>();
};

}  // namespace

TEST(PrivacyPopupContentTexts, OfTypePicksThePopupsTextsAndRefusesAnUnknownKind) {
    TwoPopups texts;
    EXPECT_EQ(texts.OfType(SystemPopupType::None), nullptr);
    EXPECT_EQ(texts.OfType(SystemPopupType::First), texts.first);
    EXPECT_EQ(texts.OfType(SystemPopupType::Second), texts.second);
    try {
        // The cast builds a value beyond the three kinds used above, the only way to reach the
        // refusal. FAIL on the next line catches a call that returns normally.
        texts.OfType(static_cast<SystemPopupType>(3));
        FAIL() << "no error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "systemPopupType");
    }
}

TEST(PopupContentTexts, TheWithSettersChainOnTheSameTexts) {
    PopupContentTexts texts;
    // The setters' results are dropped and texts itself is read afterwards, so a setter that
    // worked on a copy would lose its text and fail the check.
    texts.WithHeader("Privacy").WithMessage("We care").WithFirstButtonText("OK").WithSecondButtonText("Later");
    EXPECT_EQ(texts.Header + texts.Message + texts.FirstButtonText + texts.SecondButtonText, "PrivacyWe careOKLater");
}

TEST(AbTestPopupData, TheTrackingPopupAppliesFromTheTargetVersionOn) {
    Modules::Privacy::AbTestPopupData data;
    EXPECT_EQ(data.TargetIosVersionText(), "14.5");
    EXPECT_EQ(data.CurrentIosVersion().ToString(), "1.0");
    EXPECT_TRUE(data.IsShowGdprPopup());
    // The current version now equals the target of 14.5, which shows that the limit is inclusive.
    data.SetCurrentIosVersion(Modules::General::ExtendedVersion("14.5"));
    EXPECT_TRUE(data.IsShowAttPopup());
    // Unparsable text is ignored without an exception, and the 14.5 from before stays in force.
    data.SetTargetIosVersionText("not a version");
    EXPECT_EQ(data.TargetIosVersionText(), "14.5") << "bad remote text keeps the last good version";
}
