// A menu-like screen for looking at and timing the toolkit: a textured background, a title with an outline, a
// scroll list of rows laid out by groups with its scrollbar, buttons (sliced images with labels), a radial progress
// ring and a half-transparent popup. Shared by its test and its benchmark; header-only, engine code only.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace SampleScreen {

using namespace Engine;
using namespace Engine::UI;

// The pivot is left at its default centre, so the position is the offset of the rectangle's centre
// from its anchors. The title bar, at -130 with height 160, covers 50 to 210 units below the top.
// The default zero size fills the parent between stretched anchors, but gives an empty rectangle
// on point anchors; those nodes rely on a layout group to size them.
inline Ref<RectTransform> Node(const std::string& name, const Ref<RectTransform>& parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 position = Vector2::zero, Vector2 size = Vector2::zero) {
    auto rect = RectTransform::Of(GameObject::Create(name));
    // The local values are kept, so the parent's placement leaves no leftover offset or scale in
    // the new node.
    rect->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A white rounded square with soft edges: the nine-slice sprite of panels and buttons.
inline Ref<Sprite> RoundedSprite() {
    constexpr int kSide = 48;
    constexpr float kRadius = 16.0f;
    std::vector<Color32> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Clamping the texel centre to the inner square from 16 to 32 gives the nearest point
            // of that square. Along a straight side the distance to it is horizontal or vertical;
            // in a corner it is radial, which makes the rounding.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSide - kRadius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSide - kRadius);
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // The alpha falls over one texel at the rim. In the middle of the bottom row the
            // distance is 16 - 0.5 = 15.5, so the coverage is 0.5 and the stored alpha 127. At the
            // corner texel it is about 21.9, which clamps to 0.
            const float coverage = std::clamp(kRadius - distance, 0.0f, 1.0f);
            texels[y * kSide + x] = Color32(255, 255, 255, static_cast<uint8_t>(coverage * 255.0f));
        }
    }
    auto texture = Object::Create<Texture2D>(kSide, kSide);
    texture->SetName("RoundedPanel");
    texture->SetPixels32(texels);
    // The border equals the radius, so slicing keeps the curves inside the fixed corners and
    // stretches only the middle 16 texels.
    return Sprite::Create(texture, Rect(0, 0, kSide, kSide), Vector2(0.5f, 0.5f), 100.0f,
                          Vector4(kRadius, kRadius, kRadius, kRadius));
}

// A warm vertical gradient with faint stripes, stretched over the whole screen.
inline Ref<Sprite> BackgroundSprite() {
    constexpr int kSide = 64;
    std::vector<Color32> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Divided by kSide - 1 so that the last row reaches exactly 1.
            const float t = static_cast<float>(y) / (kSide - 1);
            // The sum of both block indices alternates along x and along y, so the tint forms
            // squares of 8 texels: block (0, 0) is plain, (1, 0) tinted and (1, 1) plain again.
            const float stripe = ((x / 8 + y / 8) % 2) ? 0.03f : 0.0f;
            // Blue gets no tint, which keeps the lighter squares warm. The largest channel is 0.95
            // + 0.03 = 0.98, so nothing exceeds 1.
            texels[y * kSide + x] = Color(0.95f - 0.25f * t + stripe, 0.85f - 0.3f * t + stripe, 0.7f - 0.3f * t, 1.0f);
        }
    }
    auto texture = Object::Create<Texture2D>(kSide, kSide);
    texture->SetName("CafeWall");
    texture->SetPixels32(texels);
    return Sprite::Create(texture);
}

// A ring: opaque between two radii, for the radial progress image.
inline Ref<Sprite> RingSprite() {
    constexpr int kSide = 128;
    std::vector<Color32> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float r = std::hypot(static_cast<float>(x) + 0.5f - 64.0f, static_cast<float>(y) + 0.5f - 64.0f);
            // The smaller distance to the two radii decides: nothing up to 44, full from 45 to 61,
            // nothing from 62 on, with a ramp of one texel at each rim. At r = 44.5 the coverage
            // is 0.5. The outer radius stays below the half side of 64, so the ring is not cut off
            // at the texture's edge.
            const float coverage = std::clamp(std::min(r - 44.0f, 62.0f - r), 0.0f, 1.0f);
            texels[y * kSide + x] = Color32(255, 255, 255, static_cast<uint8_t>(coverage * 255.0f));
        }
    }
    auto texture = Object::Create<Texture2D>(kSide, kSide);
    texture->SetName("ProgressRing");
    texture->SetPixels32(texels);
    return Sprite::Create(texture);
}

// The text gets an object of its own, stretched over the parent, so the parent can carry an image
// and the label can have its own layout element. Under a layout group, the group's sizing replaces
// the stretch.
inline Ref<Text> Label(const std::string& name, const Ref<RectTransform>& parent, const std::string& text, int size,
                       Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto rect = Node(name, parent, Vector2(0, 0), Vector2(1, 1));
    auto label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

// Adds the image to the given object itself, not to a child. The sprite should have a border for
// slicing to keep its corners; the rounded one passed here is white, so the colour alone decides
// the look.
inline Ref<Image> Panel(const Ref<RectTransform>& rect, const Ref<Sprite>& sprite, Color color) {
    auto image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// Builds the screen under a canvas shown by a new camera rendering width x height pixels (scaled from a
// 1080 x 1920 reference), and answers the camera. The root is "Canvas"; see the names below for the paths.
inline Ref<Camera> Build(int width, int height) {
    // Nothing below forces a layout or renders a frame; the caller does that with the returned
    // camera.
    auto eye = GameObject::Create("UICamera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    // Set before the canvas is attached to the camera, so the canvas finds the requested pixel
    // size there and not that of a window.
    camera->SetTargetTexture(Object::Create<RenderTexture>(width, height, 24));
    auto root = GameObject::Create("Canvas");
    auto canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080, 1920));
    // No rectangle is added to the root by hand, so this lookup has to follow the canvas
    // components.
    auto screen = root->GetComponent<RectTransform>();

    // One sprite serves the list, rows, icons, scrollbar, buttons and popup, so they all share a
    // single texture.
    const Ref<Sprite> rounded = RoundedSprite();
    auto background = Node("Background", screen, Vector2(0, 0), Vector2(1, 1));
    background->gameObject()->AddComponent<Image>()->SetSprite(BackgroundSprite());

    auto title =
        Label("Title", Node("TitleBar", screen, Vector2(0, 1), Vector2(1, 1), Vector2(0, -130), Vector2(0, 160)),
              "Brewdock Café", 110, Color(1, 0.97f, 0.9f, 1));
    auto outline = title->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(0.35f, 0.2f, 0.1f, 1));
    outline->SetEffectDistance(Vector2(3, -3));

    // The list: a scroll view over a column of rows, each an icon, a name and a price; more rows than fit, so its
    // scrollbar shows.
    auto list = Node("List", screen, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -700), Vector2(900, 760));
    Panel(list, rounded, Color(1, 1, 1, 0.85f));
    // The width is 40 less than the list's and the centre is shifted left by 20, so the whole gap
    // falls on the right. The scrollbar, 16 wide and centred 22 from that edge, fits inside it.
    auto viewport = Node("Viewport", list, Vector2(0, 0), Vector2(1, 1), Vector2(-20, 0), Vector2(-40, -24));
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Alpha 0 gives the viewport a graphic without drawing anything visible.
    viewport->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    auto content = Node("Content", viewport, Vector2(0, 1), Vector2(1, 1));
    // With the pivot on the top edge, the height set by the fitter grows downwards and the first
    // row stays at the top.
    content->SetPivot(Vector2(0.5f, 1));
    auto column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding(RectOffset{18, 18, 18, 18});
    column->SetSpacing(16);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const char* drinks[] = {"Latte",   "Cappuccino", "Flat white", "Mocha",     "Macchiato",
                            "Cortado", "Americano",  "Espresso",   "Ristretto", "Affogato"};
    // The bound must match the number of entries in drinks, which is indexed by i.
    for (int i = 0; i < 10; ++i) {
        auto row = Node("Row" + std::to_string(i), content, Vector2(0, 1), Vector2(0, 1));
        Panel(row, rounded, i % 2 ? Color(0.93f, 0.87f, 0.8f, 1) : Color(0.98f, 0.94f, 0.88f, 1));
        // Less the padding of 12 + 12, the cells are 80 high, which together with the icon's
        // preferred width of 80 makes it square.
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(104);
        auto cells = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        cells->SetPadding(RectOffset{16, 24, 12, 12});
        cells->SetSpacing(20);
        // With expansion off, only Name, the cell with a flexible width, takes the spare room. At
        // the reference size a row is 860 - 36 = 824 wide; padding and gaps take 80, the icon 80
        // and the price 140, which leaves 524.
        cells->SetChildForceExpandWidth(false);
        auto icon = Node("Icon", row, Vector2(0, 0), Vector2(0, 0));
        auto iconImage = icon->gameObject()->AddComponent<Image>();
        iconImage->SetSprite(rounded);
        // Red rises from 0.45 to 0.90 over the ten rows; from a thirteenth row on it would pass 1.
        iconImage->SetColor(Color(0.45f + 0.05f * i, 0.28f, 0.15f, 1));
        auto iconSize = icon->gameObject()->AddComponent<LayoutElement>();
        iconSize->SetPreferredWidth(80);
        auto name = Label("Name", row, drinks[i], 52, Color(0.25f, 0.15f, 0.1f, 1), TextAnchor::MiddleLeft);
        name->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        // Prices run from 3.50 to 8.50 and start again at the seventh row, so the last one shows
        // 6.50.
        auto price = Label("Price", row, std::to_string(3 + i % 6) + ".50", 48, Color(0.5f, 0.3f, 0.15f, 1),
                           TextAnchor::MiddleRight);
        price->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(140);
    }
    auto barTrack = Node("Scrollbar", list, Vector2(1, 0), Vector2(1, 1), Vector2(-22, 0), Vector2(16, -40));
    Panel(barTrack, rounded, Color(0.5f, 0.35f, 0.25f, 0.25f));
    auto handle =
        Node("Handle", Node("Sliding Area", barTrack, Vector2(0, 0), Vector2(1, 1)), Vector2(0, 0), Vector2(1, 1));
    Panel(handle, rounded, Color(0.5f, 0.35f, 0.25f, 0.8f));
    auto bar = barTrack->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    // The handle is nested in a sliding area, which gives it a range to move in that is separate
    // from the track's own image.
    bar->SetHandleRect(handle);
    auto scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(bar);
    // The content is 10 * 104 + 9 * 16 + 36 = 1220 high against a viewport of 760 - 24 = 736, so
    // auto-hide leaves the bar visible. With six rows, 740, it would barely still scroll; with
    // five it would not.
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);

    // A radial progress ring with its percentage.
    auto ring = Node("Progress", screen, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 660), Vector2(300, 300));
    auto track = ring->gameObject()->AddComponent<Image>();
    track->SetSprite(RingSprite());
    track->SetColor(Color(0.3f, 0.2f, 0.15f, 0.35f));
    // Stretched over the track with the same ring shape, so the coloured arc lies exactly on the
    // pale one.
    auto fill = Node("Fill", ring, Vector2(0, 0), Vector2(1, 1))->gameObject()->AddComponent<Image>();
    fill->SetSprite(RingSprite());
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    // Covers 0.65 * 360 = 234 degrees. The label below is fixed text, so both have to change
    // together.
    fill->SetFillAmount(0.65f);
    fill->SetColor(Color(0.85f, 0.45f, 0.2f, 1));
    Label("Percent", ring, "65%", 72, Color(0.35f, 0.2f, 0.1f, 1));

    // Three buttons: sliced images with labels, in a row.
    auto buttons = Node("Buttons", screen, Vector2(0, 0), Vector2(1, 0), Vector2(0, 260), Vector2(-120, 180));
    auto row = buttons->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The strip is 1080 - 120 = 960 wide at the reference size; two gaps of 40 leave 880 for the
    // three buttons.
    row->SetSpacing(40);
    const char* captions[] = {"Play", "Shop", "Gallery"};
    // Parallel to captions: both are read with the same index, so a new button needs an entry in
    // each and a higher loop bound.
    const Color faces[] = {Color(0.3f, 0.65f, 0.35f, 1), Color(0.9f, 0.6f, 0.2f, 1), Color(0.35f, 0.45f, 0.75f, 1)};
    for (int i = 0; i < 3; ++i) {
        auto button = Node(std::string(captions[i]) + "Button", buttons, Vector2(0, 0), Vector2(0, 0));
        Panel(button, rounded, faces[i]);
        button->gameObject()->AddComponent<Button>();
        // Sits on the button's own object next to its image; the label is a separate child without
        // the effect.
        button->gameObject()->AddComponent<Shadow>()->SetEffectDistance(Vector2(0, -8));
        Label("Label", button, captions[i], 64, Color::white);
    }

    // A popup faded to half by its group.
    auto popup = Node("Popup", screen, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(250, -330), Vector2(460, 260));
    // Fades the panel and its message together, although both keep opaque colours of their own. At
    // the reference size the popup covers x 560 to 1020 and overlaps the ring, which ends at 690,
    // so the blending can be seen there.
    popup->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Panel(popup, rounded, Color(0.2f, 0.12f, 0.08f, 1));
    Label("Message", popup, "New cup unlocked!", 44, Color::white);
    return camera;
}

}  // namespace SampleScreen
