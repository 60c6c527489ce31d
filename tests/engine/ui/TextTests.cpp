/*
 * Draws labels on a small headless screen and checks both the pixels and the measurements of the
 * text. Pictures are compared with a stored one, with one another, or by the columns they light
 * up. Sizes come from the preferred width and height, and from the best-fit size once a picture
 * has been rendered. Errors are checked as well: a font that cannot be read is logged, while an
 * unknown alignment name throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasRig.h"

namespace {

using namespace UiTests;

// Found from the path the compiler was given for this source, so the pictures are read from the
// source tree, whatever the working directory when that path is absolute.
const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path() / "golden";

// A screen of width x height at scale 1 with one label filling it.
struct LabelScreen : CanvasRig {
    // The reference size equals the screen size, which makes one unit one pixel; the font sizes
    // and widths in the tests rely on that.
    LabelScreen(int width, int height)
        : CanvasRig(width, height, Vector2(static_cast<float>(width), static_cast<float>(height))) {
        camera->SetBackgroundColor(Color(0.1f, 0.15f, 0.3f, 1));
        label = Element("Label")->gameObject()->AddComponent<Text>();
        label->SetColor(Color::white);
    }
    Ref<Text> label;
};

// Restores the default font's path when it goes away.
struct DefaultFontPath {
    // The initializer reads the old path before the body replaces it, so the destructor has the
    // right one to put back, even when a test ends early.
    explicit DefaultFontPath(std::string path) : saved(Font::defaultFontPath()) {
        Font::SetDefaultFontPath(std::move(path));
    }
    ~DefaultFontPath() { Font::SetDefaultFontPath(saved); }
    std::string saved;
};

TEST(TextDrawing, ALabelMatchesItsGoldenPicture) {
    LabelScreen screen(240, 64);
    screen.label->SetText("Brewdock 42!");
    screen.label->SetFontSize(32);
    screen.label->SetAlignment("MiddleCenter");

    RenderTests::ExpectMatchesGoldenIn(kGolden, screen.Render(), "label.png");
}

TEST(TextDrawing, InvalidUtf8DrawsTheReplacementGlyph) {
    LabelScreen screen(64, 64);
    screen.label->SetFontSize(40);
    // These three bytes are the UTF-8 form of U+FFFD, the replacement character. The byte 0xFF set
    // further down cannot occur in valid UTF-8, so it has to be drawn as the same glyph.
    screen.label->SetText("\xEF\xBF\xBD");
    const std::vector<uint8_t> replacement = RenderTests::Bytes(screen.Render());
    screen.label->SetText("\xFF");
    const std::vector<uint8_t> invalid = RenderTests::Bytes(screen.Render());
    screen.label->SetText("");
    const std::vector<uint8_t> empty = RenderTests::Bytes(screen.Render());

    // Equality alone would also hold if neither label drew a thing, which the second check
    // excludes.
    EXPECT_EQ(invalid, replacement);
    EXPECT_NE(invalid, empty);
}

TEST(TextDrawing, AMissingFontIsOneErrorNamingItsPathAndTextsDrawNothing) {
    // Must come before the screen, whose label takes the default font, and the log must be
    // listening by then too. Destruction runs the other way, so the font path is restored after
    // the screen has gone.
    DefaultFontPath missing("/nonexistent/NoSuchFont.ttf");
    LogCapture log;
    LabelScreen screen(64, 32);
    screen.label->SetText("Hello");
    const std::vector<uint8_t> before = RenderTests::Bytes(screen.Render());
    // A second text makes the label need the font again; the failure must not be logged a second
    // time.
    screen.label->SetText("Hello again");
    const std::vector<uint8_t> after = RenderTests::Bytes(screen.Render());

    const auto errors = log.Entries(LogType::Error);
    // Ends the test on a wrong count, because the next check reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message,
              "The font \"/nonexistent/NoSuchFont.ttf\" could not be read; texts in it draw nothing.");
    EXPECT_EQ(after, before);
    EXPECT_FLOAT_EQ(screen.label->preferredWidth(), 0);
}

struct AnchorCase {
    const char* name;
    TextAnchor anchor;
};

class TextAnchorNames : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TextAnchorNames, EveryAlignmentIsReadByItsName) {
    EXPECT_EQ(ParseTextAnchor(GetParam().name), GetParam().anchor);
}

// The name serves both as the text to parse and as the test's name.
INSTANTIATE_TEST_SUITE_P(Names, TextAnchorNames,
                         ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::UpperLeft},
                                           AnchorCase{"UpperCenter", TextAnchor::UpperCenter},
                                           AnchorCase{"UpperRight", TextAnchor::UpperRight},
                                           AnchorCase{"MiddleLeft", TextAnchor::MiddleLeft},
                                           AnchorCase{"MiddleCenter", TextAnchor::MiddleCenter},
                                           AnchorCase{"MiddleRight", TextAnchor::MiddleRight},
                                           AnchorCase{"LowerLeft", TextAnchor::LowerLeft},
                                           AnchorCase{"LowerCenter", TextAnchor::LowerCenter},
                                           AnchorCase{"LowerRight", TextAnchor::LowerRight}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextAnchor, AnUnknownAlignmentNameIsAnArgumentErrorNamingIt) {
    LabelScreen screen(64, 32);
    try {
        screen.label->SetAlignment("MiddleCentre");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Unknown text alignment \"MiddleCentre\".");
        EXPECT_EQ(error.ParamName(), "name");
    }
    // The failed call must leave the alignment as it was, here the default.
    EXPECT_EQ(screen.label->alignment(), TextAnchor::UpperLeft);
}

// The columns of the target holding any lit pixel: first and last.
std::array<int, 2> LitColumns(const RenderTexture& picture) {
    // Starts with the bounds the wrong way round, so the first lit pixel sets both. A picture 300
    // wide with nothing lit gives 300 and -1, which fails the checks for left and right alignment.
    std::array<int, 2> columns{picture.width(), -1};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Red alone is enough to tell white text from the background, whose red is 0.1; faint
            // pixels at the edges of the glyphs do not count.
            if (PixelAt(picture, x, y)[0] > 128) {
                columns[0] = std::min(columns[0], x);
                columns[1] = std::max(columns[1], x);
            }
        }
    }
    return columns;
}

TEST(TextDrawing, HorizontalAlignmentPlacesTheLineInTheRectangle) {
    LabelScreen screen(300, 40);
    screen.label->SetText("Tea");
    screen.label->SetFontSize(24);
    screen.label->SetAlignment(TextAnchor::MiddleLeft);
    const auto left = LitColumns(screen.Render());
    screen.label->SetAlignment(TextAnchor::MiddleRight);
    const auto right = LitColumns(screen.Render());
    screen.label->SetAlignment(TextAnchor::MiddleCenter);
    const auto centre = LitColumns(screen.Render());

    EXPECT_LE(left[0], 3);
    EXPECT_GE(right[1], 296);
    // First plus last column is twice the middle of the line, so this keeps the middle within 2
    // pixels of 150.
    EXPECT_NEAR(centre[0] + centre[1], 300, 4);
}

TEST(Text, BestFitTakesTheLargestSizeThatFitsUpToTheMaximum) {
    LabelScreen screen(200, 40);
    screen.label->SetResizeTextForBestFit(true);
    screen.label->SetResizeTextMinSize(8);
    screen.label->SetResizeTextMaxSize(30);
    screen.label->SetText("Hi");
    // The best-fit size is read after rendering, so a changed text or limit needs a new picture
    // before the number is asked for.
    screen.Render();
    EXPECT_EQ(screen.label->fontSizeUsedForBestFit(), 30);

    screen.label->SetText("A much longer sentence for the small box");
    screen.Render();
    const int fitted = screen.label->fontSizeUsedForBestFit();
    EXPECT_LT(fitted, 30);
    EXPECT_GE(fitted, 8);

    // The text fitted at the larger size, so it is now the maximum that decides and not the box.
    screen.label->SetResizeTextMaxSize(fitted - 2);
    screen.Render();
    EXPECT_EQ(screen.label->fontSizeUsedForBestFit(), fitted - 2);
}

TEST(Text, WrappingBreaksBeforeTheWordThatPassesTheWidth) {
    LabelScreen screen(120, 200);
    screen.label->SetFontSize(20);
    screen.label->SetText("one two three four");
    // Despite its name this is the height with wrapping still on; the single line is measured
    // after the switch to Overflow.
    const float oneLine = screen.label->preferredHeight();
    screen.label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    const float unwrapped = screen.label->preferredHeight();
    const float width = screen.label->preferredWidth();

    EXPECT_GT(width, 120);
    // Wider than 120 unwrapped, the text needs at least two lines. The factor stays below 2
    // because two lines need not measure exactly twice one.
    EXPECT_GT(oneLine, 1.8f * unwrapped);
}

TEST(Text, ThePreferredWidthGrowsWithTheTextAndTheSize) {
    LabelScreen screen(100, 100);
    screen.label->SetFontSize(20);
    screen.label->SetText("ab");
    const float two = screen.label->preferredWidth();
    screen.label->SetText("abab");
    const float four = screen.label->preferredWidth();
    screen.label->SetFontSize(40);
    const float doubled = screen.label->preferredWidth();

    EXPECT_GT(two, 0);
    // The tolerance of one pixel leaves room for rounding of the glyphs' widths.
    EXPECT_NEAR(four, 2 * two, 1.0f);
    EXPECT_NEAR(doubled, 2 * four, 1.0f);
}

}  // namespace
