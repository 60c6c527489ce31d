// The video window's parts and their layout from the A/B data's placement entry.
#include <cmath>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/InGameVideoViewController.h"
#include "core/text/Format.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/presentation/TemplateElements.h"

namespace CrossPromo {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

// A colour text of the remote layout; one that does not parse is transparent black.
Color ParseColor(const std::string& text) {
    Color color;
    if (!Engine::ColorUtility::TryParseHtmlString(text, color)) {
        // A bad colour is logged and costs only its own element; the rest of the layout is still
        // applied.
        CrossPromoDebug::Log("[InGameVideo] Colour text does not parse: '" + text + "'");
    }
    return color;
}

// Null data leaves the label as BuildParts or the scene made it. Otherwise size, colour and
// alignment are overwritten, whatever the text holds.
void ApplyText(const Ref<Engine::UI::Text>& label, const std::shared_ptr<CrossPromoTextData>& data) {
    if (!label || !data) return;
    label->SetFontSize(data->size);
    label->SetColor(ParseColor(data->color));
    label->SetAlignment(data->alignment);
    // An empty text means "keep the current one", so the play button stays "PLAY" unless the
    // layout names another text.
    if (!data->text.empty()) label->SetText(data->text);
}

void SetColor(const Ref<Engine::UI::Image>& image, const std::string& text) {
    if (image) image->SetColor(ParseColor(text));
}

// The zero size delta makes the anchors alone decide the size. Anchors (0, 0) to (1, 1) fill the
// parent; the header's (0, 1) to (1, 1) give full width and no height until ApplyLayout sets one.
Ref<Engine::RectTransform> Part(const Ref<GameObject>& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 pivot) {
    auto rect = GameObject::Create(std::move(name))->AddComponent<Engine::RectTransform>();
    rect->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(Vector2::zero);
    rect->SetAnchoredPosition(Vector2::zero);
    return rect;
}

Ref<Engine::UI::Image> Fill(const Ref<Engine::RectTransform>& rect, Color color) {
    auto image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace

// Creation order matters, because later siblings are drawn over earlier ones and get taps first:
// the background goes first, and inside the content the video lies under the preloader and the
// preloader under the tap area.
void InGameVideoViewController::BuildParts() {
    const Vector2 middle(0.5f, 0.5f);
    view = gameObject()->GetComponent<Engine::RectTransform>();
    if (!view) view = gameObject()->AddComponent<Engine::RectTransform>();
    auto root = gameObject();
    background = Fill(Part(root, "Background", Vector2(0, 0), Vector2(1, 1), middle), Color::white);
    background->SetRaycastTarget(false);

    content = Part(root, "Content", Vector2(0, 0), Vector2(1, 1), middle);
    auto video = Part(content->gameObject(), "Video", Vector2(0, 0), Vector2(1, 1), middle)->gameObject();
    video->AddComponent<Engine::UI::RawImage>()->SetRaycastTarget(false);
    // Keeps the whole picture inside the content area: at a ratio of 16:9, an area of 400 by 400
    // gives a video of 400 by 225.
    video->AddComponent<Engine::UI::AspectRatioFitter>()->SetAspectMode(
        Engine::UI::AspectRatioFitter::AspectMode::FitInParent);
    // The video repeats until CloseAd stops it; reaching its end does not close the ad.
    video->AddComponent<Engine::VideoPlayer>()->SetLooping(true);
    videoPlayer = video->AddComponent<AdVideoPlayer>();
    auto wait = Part(content->gameObject(), "Preloader", Vector2(0, 0), Vector2(1, 1), middle);
    Fill(wait, Color(0.2f, 0.2f, 0.2f, 1))->SetRaycastTarget(false);
    TemplateElements::Label(wait, "...", 40, Color::white);
    preloader = wait->gameObject();
    auto tapArea = Part(content->gameObject(), "Tap", Vector2(0, 0), Vector2(1, 1), middle);
    // Fully transparent, yet still a raycast target, which the button needs to receive taps over
    // the whole content.
    Fill(tapArea, Color(0, 0, 0, 0));
    button = tapArea->gameObject()->AddComponent<Engine::UI::Button>();

    // Anchor and pivot both sit on the top edge, so a height of 50 covers the window's top 50
    // units. The footer mirrors this and grows upwards from the bottom.
    header = Part(root, "Header", Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1));
    headerBack = Fill(header, Color(0, 0, 0, 0));
    title = TemplateElements::Label(Part(header->gameObject(), "Title", Vector2(0, 0), Vector2(1, 1), middle), "", 28,
                                    Color::black);

    footer = Part(root, "Footer", Vector2(0, 0), Vector2(1, 0), Vector2(0.5f, 0));
    footerBack = Fill(footer, Color(0, 0, 0, 0));
    auto name = Part(footer->gameObject(), "AppName", Vector2(0, 0), Vector2(1, 1), middle);
    name->SetOffsetMin(Vector2(10, 0));
    // Reserves the right 100 units for the play button. In a footer 400 wide the name spans 10 to
    // 300, and a button 80 wide, set 6 in from the edge, spans 314 to 394. A button wider than 94
    // would reach into the name's area.
    name->SetOffsetMax(Vector2(-100, 0));
    appNameText = TemplateElements::Label(name, "", 24, Color::black);
    playButtonTransform =
        Part(footer->gameObject(), "PlayButton", Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(1, 0.5f));
    playButtonTransform->SetAnchoredPosition(Vector2(-6, 0));
    buttonImage = Fill(playButtonTransform, Color::white);
    playButton = playButtonTransform->gameObject()->AddComponent<Engine::UI::Button>();
    playButtonText =
        TemplateElements::Label(Part(playButtonTransform->gameObject(), "Text", Vector2(0, 0), Vector2(1, 1), middle),
                                "PLAY", 24, Color::black);
}

void InGameVideoViewController::ApplyLayout() {
    const auto* found = CrossPromoService::Instance()->AbTestData()->CrossPromoInGameSettings().Find(placement);
    // Find yields a pointer to the stored shared pointer, so a missing entry and an empty one both
    // end up as null here. The copy keeps the entry alive while it is applied.
    const std::shared_ptr<InGamePlacementData> layout = found ? *found : nullptr;
    if (!layout) {
        CrossPromoDebug::Log(Core::Format("InGamePlacementData is null for placement: {0}", PlacementName(placement)));
        return;
    }
    if (view) {
        view->SetSizeDelta(layout->windowSize);
        view->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, layout->windowRotation));
        // A position infinite on both axes means "not given" and leaves the window where its scene
        // put it; (0, 0) is a real position and is applied.
        if (!(std::isinf(layout->windowPosition.x) && std::isinf(layout->windowPosition.y))) {
            view->SetAnchoredPosition(layout->windowPosition);
        }
    }
    if (content) {
        // The offsets are measured from the window's lower left and upper right corners. In a
        // window of 600 by 400, a minimum of (0, 40) and a maximum of (0, -50) leave a content of
        // 600 by 310, with room for a footer of 40 and a header of 50.
        content->SetOffsetMin(layout->windowOffsetMin);
        content->SetOffsetMax(layout->windowOffsetMax);
    }
    // The width delta is 0 because the anchors already stretch the bar across the window.
    if (header) header->SetSizeDelta(Vector2(0, layout->headerHeight));
    if (footer) footer->SetSizeDelta(Vector2(0, layout->footerHeight));
    if (playButtonTransform) playButtonTransform->SetSizeDelta(layout->buttonSize);
    SetColor(headerBack, layout->headerColor);
    SetColor(footerBack, layout->footerColor);
    SetColor(buttonImage, layout->buttonColor);
    SetColor(background, layout->backgroundColor);
    ApplyText(title, layout->header);
    // Any text set here lasts only until Play puts in the name of the advertised app; size, colour
    // and alignment remain.
    ApplyText(appNameText, layout->footer);
    ApplyText(playButtonText, layout->buttonText);
}

}  // namespace CrossPromo
