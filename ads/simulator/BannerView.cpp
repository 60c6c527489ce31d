// Laying the simulator's banner out.
#include "ads/simulator/BannerView.h"

#include <cmath>

#include "engine/objects/GameObject.h"

namespace Modules::Advertising {

namespace {

using Engine::ScreenOrientation;
using Engine::Vector2;

// Works out where the simulated banner goes and applies it to the banner's rectangle. Layout turns
// the settings and an orientation into a size, an anchor point and a shift from that anchor, using
// the base size, a density multiplier and the notch and home button areas. Show feeds it the
// current screen orientation, writes the result and the text to the view and activates the object;
// Hide deactivates it and IsShowing reads the same flag.
Vector2 BaseSize(const CustomBannerSettings& settings) {
    switch (settings.sizeType) {
        case BannerSizeType::BannerType_320x50:
            return Vector2(320.0f, 50.0f);
        case BannerSizeType::BannerType_300x250:
            return Vector2(300.0f, 250.0f);
        case BannerSizeType::BannerType_728x90:
            return Vector2(728.0f, 90.0f);
        case BannerSizeType::BannerType_160x600:
            return Vector2(160.0f, 600.0f);
        case BannerSizeType::BannerType_Custom:
            return settings.customBannerSize;
    }
    // Reached only by a number outside the enumeration, which the settings reader lets through;
    // the banner then has no size.
    return Vector2::zero;
}

bool IsTop(BannerPosition position) {
    return position == BannerPosition::Top || position == BannerPosition::TopLeft ||
           position == BannerPosition::TopRight;
}
bool IsBottom(BannerPosition position) {
    return position == BannerPosition::Bottom || position == BannerPosition::BottomLeft ||
           position == BannerPosition::BottomRight;
}

// Moves a banner inward only when it touches the edge the notch is taken to be on. In portrait a
// notch of 63 gives a top banner (0, -63) and a bottom banner no shift.
Vector2 NotchShift(BannerPosition position, ScreenOrientation orientation, float notch) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return IsTop(position) ? Vector2(0.0f, -notch) : Vector2::zero;
        case ScreenOrientation::PortraitUpsideDown:
            return IsBottom(position) ? Vector2(0.0f, notch) : Vector2::zero;
        case ScreenOrientation::LandscapeLeft:
            return position == BannerPosition::TopRight || position == BannerPosition::BottomRight
                       ? Vector2(-notch, 0.0f)
                       : Vector2::zero;
        case ScreenOrientation::LandscapeRight:
            return position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft ? Vector2(notch, 0.0f)
                                                                                                 : Vector2::zero;
        default:
            return Vector2::zero;
    }
}

}  // namespace

// With the defaults, 463 DPI gives a multiplier of 3, so 320x50 becomes 960x150. At the bottom in
// portrait the shift is 150 / 2 + 44 = 119 upward from the anchor (0.5, 0).
BannerViewSettings BannerView::Layout(const CustomBannerSettings& settings, ScreenOrientation orientation) {
    // Rounds to a whole multiplier: 326 / 160 is about 2.04 and gives 2, 568 / 160 is 3.55 and
    // gives 4. Halves go to the even number in the default rounding mode, so 400 gives 2, and a
    // custom DPI of 80 or less gives 0 and an empty banner.
    float multiplier = static_cast<float>(std::nearbyint(settings.CurrentDeviceDPI() / 160.0));
    Vector2 base = BaseSize(settings);
    float w = base.x * multiplier;
    float h = base.y * multiplier;
    float home = settings.HomeButtonAreaSize();
    // A position outside the enumeration matches no case below and keeps this zero anchor and
    // shift, the lower left corner.
    BannerViewSettings layout{Vector2(w, h), Vector2::zero, Vector2::zero};
    switch (settings.position) {
        case BannerPosition::Top:
            layout.anchor = Vector2(0.5f, 1.0f);
            // Half the size, directed inward, brings the banner's edge onto the screen's edge for
            // a rectangle that grows about its centre. The home button area is added only in the
            // three bottom cases.
            layout.positionShift = Vector2(0.0f, -h / 2.0f);
            break;
        case BannerPosition::Bottom:
            layout.anchor = Vector2(0.5f, 0.0f);
            layout.positionShift = Vector2(0.0f, h / 2.0f + home);
            break;
        case BannerPosition::TopLeft:
            layout.anchor = Vector2(0.0f, 1.0f);
            layout.positionShift = Vector2(w / 2.0f, -h / 2.0f);
            break;
        case BannerPosition::TopRight:
            layout.anchor = Vector2(1.0f, 1.0f);
            layout.positionShift = Vector2(-w / 2.0f, -h / 2.0f);
            break;
        case BannerPosition::BottomLeft:
            layout.anchor = Vector2(0.0f, 0.0f);
            layout.positionShift = Vector2(w / 2.0f, h / 2.0f + home);
            break;
        case BannerPosition::BottomRight:
            layout.anchor = Vector2(1.0f, 0.0f);
            layout.positionShift = Vector2(-w / 2.0f, h / 2.0f + home);
            break;
    }
    Vector2 notch = NotchShift(settings.position, orientation, settings.NotchAreaSize());
    // The notch adds to the shift already found: the default banner at TopRight in portrait goes
    // from (-480, -75) to (-480, -138).
    layout.positionShift = Vector2(layout.positionShift.x + notch.x, layout.positionShift.y + notch.y);
    return layout;
}

void BannerView::Show(const CustomBannerSettings& settings, const std::string& text) {
    BannerViewSettings layout = Layout(settings, Engine::Screen::orientation());
    if (viewRect) {
        // Equal minimum and maximum anchors tie the banner to one point, so its size does not
        // follow the parent's.
        viewRect->SetAnchorMin(layout.anchor);
        viewRect->SetAnchorMax(layout.anchor);
        // Equal offsets shrink the rectangle to a point at the shift, so the size has to be set
        // after them; in the other order the offsets would undo it.
        viewRect->SetOffsetMin(layout.positionShift);
        viewRect->SetOffsetMax(layout.positionShift);
        viewRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, layout.size.x);
        viewRect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, layout.size.y);
    }
    if (viewText) viewText->SetText(text);
    // Activated last, so the banner does not appear with its previous layout or text. A call while
    // it is already showing just lays it out again.
    gameObject()->SetActive(true);
}

void BannerView::Hide() { gameObject()->SetActive(false); }

bool BannerView::IsShowing() const { return gameObject()->activeSelf(); }

}  // namespace Modules::Advertising
