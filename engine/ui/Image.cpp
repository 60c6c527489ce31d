// The four image meshes and the sprite-based layout sizes.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Builds the mesh of an image from its sprite, colour and draw settings, and works out its
// preferred layout size. The setters store a value and mark the vertices dirty; OnPopulateMesh
// later reads the stored settings and picks one of four ways to draw. Sprite pixels become canvas
// units through pixelsPerUnit, which sliced and tiled drawing also multiply by unitMultiplier.
// Simple and filled drawing take their area from DrawingRect and so follow preserveAspect, while
// sliced and tiled drawing use the whole mesh rectangle. PopulateSliced and PopulateTiled
// dereference the sprite without a test, so OnPopulateMesh must check it before calling them.
constexpr int kMaxTiles = 16384;  // beyond this many tiles the sprite is stretched instead

float Angle(Vector2 direction) { return std::atan2(direction.y, direction.x); }

}  // namespace

void Image::SetSprite(Ref<Sprite> value) {
    picture = std::move(value);
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    drawType = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    keepAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    drawCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    method = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // NaN is caught first because clamp would let it through, and a NaN amount would never compare
    // equal in the test below.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (clamped == amount) return;
    amount = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    clockwise = value;
    SetVerticesDirty();
}

// Stored unchecked, as its meaning depends on the method. Horizontal and vertical fills test for
// Right or Top and treat other values as Left or Bottom; radial fills keep the low two bits, so 5
// acts as 1.
void Image::SetFillOrigin(int value) {
    origin = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps this factor of the sliced and tiled divisor above zero. NaN also becomes
    // 0.01, since max returns its first argument when the comparison fails.
    unitMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    const Sprite* shown = picture.Get();
    if (!shown) return 1.0f;
    auto drawnIn = canvas();
    // A sprite of 200 pixels per unit against a reference of 100 gives 2, so 200 sprite pixels
    // cover 100 canvas units. An image outside a canvas assumes 100, and a reference of zero or
    // less gives 1 instead of a division by it.
    const float reference = drawnIn ? drawnIn->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? shown->pixelsPerUnit() / reference : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite* shown = picture.Get();
    auto rect = rectTransform();
    if (!shown || !rect) return;
    const float unit = pixelsPerUnit();
    // The size delta is measured relative to the anchors, so they are brought together first;
    // otherwise the parent's size would be added to the native size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(shown->rect().width / unit, shown->rect().height / unit));
}

Ref<Texture> Image::mainTexture() const {
    const Sprite* shown = picture.Get();
    if (shown && shown->texture()) return shown->texture();
    return Texture2D::whiteTexture();
}

float Image::preferredWidth() const {
    const Sprite* shown = picture.Get();
    if (!shown) return 0.0f;
    const Vector4 border = shown->border();
    // Sliced and tiled images can fill any size, so they ask just for room for the left and right
    // borders; the other types ask for the full sprite width.
    const float pixels =
        drawType == Type::Sliced || drawType == Type::Tiled ? border.x + border.z : shown->rect().width;
    return pixels / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* shown = picture.Get();
    if (!shown) return 0.0f;
    const Vector4 border = shown->border();
    const float pixels =
        drawType == Type::Sliced || drawType == Type::Tiled ? border.y + border.w : shown->rect().height;
    return pixels / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
    Rect area = meshRect();
    const Sprite* shown = picture.Get();
    // An empty or NaN area is returned as it is, since the ratios below divide by its height.
    if (!keepAspect || !shown || !(area.width > 0.0f) || !(area.height > 0.0f)) return area;
    auto rect = rectTransform();
    const Vector2 pivot = rect ? rect->pivot() : Vector2(0.5f, 0.5f);
    const float spriteRatio = shown->rect().width / shown->rect().height;
    const float rectRatio = area.width / area.height;
    // The side that is too long is cut and the freed space is split by the pivot. A 200x100 sprite
    // in a 100x100 area has ratio 2 against 1, so the height becomes 50 and, with pivot.y at 0.5,
    // y moves up by 25.
    if (spriteRatio > rectRatio) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Sprite* shown = picture.Get();
    // A sliced sprite without borders, a sliced or tiled image without a sprite, and a full fill
    // all end in the last branch as a single rectangle.
    if (shown && drawType == Type::Sliced && shown->border() != Vector4(0, 0, 0, 0)) {
        PopulateSliced(vh);
    } else if (shown && drawType == Type::Tiled) {
        PopulateTiled(vh);
    } else if (drawType == Type::Filled && amount < 1.0f) {
        PopulateFilled(vh);
    } else {
        const Rect area = DrawingRect();
        const Vector4 uv = shown ? shown->outerUV() : Vector4(0, 0, 1, 1);
        vh.AddRect(area.min(), area.max(), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w), color());
    }
}

void Image::PopulateSliced(VertexHelper& vh) const {
    const Sprite& shown = *picture.Get();
    const Rect area = meshRect();
    const float unit = pixelsPerUnit() * unitMultiplier;
    Vector4 border = shown.border();
    border = Vector4(border.x / unit, border.y / unit, border.z / unit, border.w / unit);
    // A rectangle narrower than its borders shrinks them in proportion, so the corners never overlap.
    const float across = border.x + border.z;
    // With borders of 30 and 10 in a width of 20, shrink is 0.5 and they become 15 and 5. The
    // texture coordinates stay as they are, so each border is squeezed, not cropped.
    if (across > area.width && across > 0.0f) {
        const float shrink = area.width / across;
        border.x *= shrink;
        border.z *= shrink;
    }
    const float down = border.y + border.w;
    if (down > area.height && down > 0.0f) {
        const float shrink = area.height / down;
        border.y *= shrink;
        border.w *= shrink;
    }
    const Vector4 outer = shown.outerUV();
    const Vector4 inner = shown.innerUV();
    const float xs[4] = {area.xMin(), area.xMin() + border.x, area.xMax() - border.z, area.xMax()};
    const float ys[4] = {area.yMin(), area.yMin() + border.y, area.yMax() - border.w, area.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!drawCenter && row == 1 && column == 1) continue;
            // Skips cells without area, such as a side with no border or the middle when the
            // borders take up the whole width.
            if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) continue;
            vh.AddRect(Vector2(xs[column], ys[row]), Vector2(xs[column + 1], ys[row + 1]), Vector2(us[column], vs[row]),
                       Vector2(us[column + 1], vs[row + 1]), color());
        }
    }
}

void Image::PopulateTiled(VertexHelper& vh) const {
    const Sprite& shown = *picture.Get();
    const Rect area = meshRect();
    const Vector4 uv = shown.outerUV();
    const float unit = pixelsPerUnit() * unitMultiplier;
    const float tileWidth = shown.rect().width / unit;
    const float tileHeight = shown.rect().height / unit;
    // Kept as floating point because a zero tile size gives infinity or NaN here, which must not
    // be converted to int. A width of 100 with tiles of 30 counts as 4.
    const double across = std::ceil(area.width / tileWidth);
    const double down = std::ceil(area.height / tileHeight);
    // The comparisons are negated so that NaN also takes the stretched path.
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f) || !(across * down <= kMaxTiles)) {
        vh.AddRect(area.min(), area.max(), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w), color());
        return;
    }
    for (float y = area.yMin(); y < area.yMax(); y += tileHeight) {
        const float top = std::min(y + tileHeight, area.yMax());
        // The last row is cut at the top edge and its texture range is cut by the same share, so
        // the pattern keeps its scale. With tiles 30 high and 10 left, a third of the sprite's
        // height is used. Columns do the same at the right edge.
        const float vTop = uv.y + (uv.w - uv.y) * (top - y) / tileHeight;
        for (float x = area.xMin(); x < area.xMax(); x += tileWidth) {
            const float right = std::min(x + tileWidth, area.xMax());
            const float uRight = uv.x + (uv.z - uv.x) * (right - x) / tileWidth;
            vh.AddRect(Vector2(x, y), Vector2(right, top), Vector2(uv.x, uv.y), Vector2(uRight, vTop), color());
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh) const {
    if (amount <= 0.0f) return;
    const Sprite* shown = picture.Get();
    const Rect area = DrawingRect();
    const Vector4 uv = shown ? shown->outerUV() : Vector4(0, 0, 1, 1);
    const Color tint = color();
    switch (method) {
        case FillMethod::Horizontal: {
            const float width = area.width * amount;
            // A fill from the right keeps its right edge fixed: in an area from 0 to 100, an
            // amount of 0.25 starts at 75.
            const float x = origin == static_cast<int>(OriginHorizontal::Right) ? area.xMax() - width : area.xMin();
            Detail::AddSubRect(vh, area, uv, tint, Rect(x, area.y, width, area.height));
            return;
        }
        case FillMethod::Vertical: {
            const float height = area.height * amount;
            const float y = origin == static_cast<int>(OriginVertical::Top) ? area.yMax() - height : area.yMin();
            Detail::AddSubRect(vh, area, uv, tint, Rect(area.x, y, area.width, height));
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            break;
    }
    // The centre, and the direction a clockwise fill starts from (the counter-clockwise-most edge of the swept
    // region); a counter-clockwise fill starts from the other edge of the region.
    Vector2 centre = area.center();
    Vector2 clockwiseStart;
    float turn = 2.0f * Mathf::PI;
    if (method == FillMethod::Radial360) {
        static constexpr Vector2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        clockwiseStart = kStarts[origin & 3];
    } else if (method == FillMethod::Radial180) {
        // Centres are fractions of the area with y pointing up, and each table is indexed by the
        // origin, so the entries must stay in the order of the Origin180 values.
        static constexpr Vector2 kCentres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr Vector2 kStarts[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        const Vector2 at = kCentres[origin & 3];
        centre = Vector2(area.x + area.width * at.x, area.y + area.height * at.y);
        clockwiseStart = kStarts[origin & 3];
        turn = Mathf::PI;
    } else {
        static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr Vector2 kStarts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        const Vector2 at = kCorners[origin & 3];
        centre = Vector2(area.x + area.width * at.x, area.y + area.height * at.y);
        clockwiseStart = kStarts[origin & 3];
        turn = 0.5f * Mathf::PI;
    }
    const float sweep = turn * amount;
    const float start = Angle(clockwiseStart);
    // The angle passed is the low end of the drawn range. For Radial90 from the bottom left at
    // half amount, start is 90 degrees and sweep 45: clockwise covers 45 to 90, counter-clockwise
    // covers 0 to 45.
    Detail::AddSector(vh, area, uv, tint, centre, clockwise ? start - sweep : start - turn, sweep);
}

}  // namespace Engine::UI
