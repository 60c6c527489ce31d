// Recording, drawing and recognising the finger's lines.
#include "ui/screens/ScreenDrawDetector.h"

#include <algorithm>

#include "engine/loop/Screen.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using Engine::Vector2;
using Engine::Gestures::GestureLine;

// Stores each drag as a line of screen pixels, mirrors the lines to graphics, and on release tries
// the recogniser on fewer and fewer of the newest ones. OnBeginDrag makes room and adds an empty
// line, OnDrag extends the last one, and OnEndDrag starts a routine that clears the drawing after
// a match or when too few lines are left to try. That routine waits across frames while new drags
// may change the same stored lines, so each try works on its own copy.
void ScreenDrawDetector::SetMinLines(int value) { minLines = std::clamp(value, 1, 10); }

void ScreenDrawDetector::SetMaxLines(int value) { maxLines = std::clamp(value, 1, 10); }

void ScreenDrawDetector::Start() {
    if (line) {
        line->SetRelativeSize(true);
        line->SetLineList(false);
        // The template graphic itself draws the first stored line; only later lines need copies of
        // it.
        lines = {line};
    }
    ClearLines();
}

void ScreenDrawDetector::ClearLines() {
    data.clear();
    UpdateLines(true);
}

void ScreenDrawDetector::UpdateLines(bool force) {
    if (!drawLines && !force) return;
    if (!line) return;
    // Graphics are only added here, not removed; a surplus one is kept, emptied, for a later line.
    while (lines.size() < data.size()) {
        lines.push_back(Engine::Instantiate(line, line->transform()->parent()));
    }
    // All graphics are emptied first, so one whose line has been dropped does not go on showing
    // its old points.
    for (const auto& graphic : lines) {
        if (!graphic) continue;
        graphic->SetPoints({});
        graphic->SetVerticesDirty();
    }
    const Vector2 screen(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    for (std::size_t i = 0; i < data.size() && i < lines.size(); ++i) {
        if (!lines[i]) continue;
        std::vector<Vector2> points;
        points.reserve(data[i].points.size());
        // On a 1000 by 2000 screen the pixel (500, 500) becomes (0.5, 0.25), the form the
        // relative-size graphic expects.
        for (Vector2 p : data[i].points) points.emplace_back(p.x / screen.x, p.y / screen.y);
        lines[i]->SetPoints(std::move(points));
        lines[i]->SetVerticesDirty();
    }
}

void ScreenDrawDetector::AddPoint(Vector2 position) {
    if (data.empty()) return;
    auto& points = data.back().points;
    // A finger at rest adds no points and causes no redraw. The end position is appended in
    // OnEndDragRoutine without this check.
    if (!points.empty() && points.back() == position) return;  // Vector2's == is the 1e-10 squared distance
    points.push_back(position);
    UpdateLines(false);
}

void ScreenDrawDetector::OnInitializePotentialDrag(Engine::EventSystems::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void ScreenDrawDetector::OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) {
    // With maxLines 2 and two lines stored, RemoveOld keeps the newer one beside the new line,
    // while ClearAll leaves the new line alone. The limit is at least 1, so there is a first line
    // to erase.
    if (static_cast<int>(data.size()) >= maxLines) {
        if (removeStrategy == RemoveStrategy::RemoveOld) {
            data.erase(data.begin());
        } else {
            data.clear();
        }
    }
    data.emplace_back();
    if (catchGestures) AddPoint(eventData.position);
}

void ScreenDrawDetector::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    if (catchGestures) AddPoint(eventData.position);
}

void ScreenDrawDetector::OnEndDrag(Engine::EventSystems::PointerEventData& eventData) {
    if (!catchGestures) return;
    // Handles of finished routines are dropped at each release, so the list does not grow with
    // every drag.
    std::erase_if(recognitions, [](const Engine::RoutineHandle& routine) { return !routine.IsRunning(); });
    recognitions.push_back(StartRoutine(OnEndDragRoutine(eventData.position)));
}

bool ScreenDrawDetector::IsRecognizing() const {
    return std::any_of(recognitions.begin(), recognitions.end(),
                       [](const Engine::RoutineHandle& routine) { return routine.IsRunning(); });
}

GestureLine ScreenDrawDetector::InArea(const GestureLine& screenLine) const {
    GestureLine local{{}, screenLine.closed};
    auto rect = GetComponent<Engine::RectTransform>();
    if (!rect) return screenLine;
    const Engine::Rect area = rect->rect();
    for (Vector2 p : screenLine.points) {
        Vector2 inside;
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, p, {}, inside);
        // With xMin -100 and width 200, a local x of 50 becomes 0.75. An axis without extent gives
        // 0 instead of dividing by zero, and points outside the rectangle fall outside 0..1.
        local.points.emplace_back(area.width > 0.0f ? (inside.x - area.xMin()) / area.width : 0.0f,
                                  area.height > 0.0f ? (inside.y - area.yMin()) / area.height : 0.0f);
    }
    return local;
}

Engine::Routine ScreenDrawDetector::OnEndDragRoutine(Vector2 endPosition) {
    // ClearLines may have emptied the list during the drag, and the end point needs a line to go
    // into.
    if (data.empty()) data.emplace_back();
    data.back().points.push_back(endPosition);
    UpdateLines(false);
    int count = static_cast<int>(data.size());
    // With two lines and minLines 1, the first try takes both, the second only the newest, and
    // then count reaches 0 and the drawing is cleared. Each failed try raises the empty result.
    while (true) {
        // A drag begun meanwhile may have dropped lines.
        count = std::min(count, static_cast<int>(data.size()));
        if (count == 0 || count < minLines) {
            ClearLines();
            co_return;
        }
        // A copy, because the wait below hands control back and a new drag may erase stored lines.
        // The limit on count above keeps the start of this range inside the list.
        const std::vector<GestureLine> lastLines(data.end() - count, data.end());
        std::vector<GestureLine> candidate;
        for (const GestureLine& drawn : lastLines) candidate.push_back(fixedArea ? InArea(drawn) : drawn);
        GestureRecognitionResult result;
        if (recognizer) {
            const PendingGestureRecognition pending = recognizer->Recognize(std::move(candidate), !fixedArea);
            while (!pending.IsDone()) co_yield Engine::NextFrame();
            result = pending.Result();
        }
        // Without a recogniser the result stays empty, so every try counts as failed.
        if (!result.IsEmpty() && result.score >= scoreToAccept) {
            OnRecognize.Raise(result);
            if (clearNotRecognizedLines) {
                data = lastLines;
                UpdateLines(false);
            }
            ClearLines();
            co_return;
        }
        OnRecognize.Raise(GestureRecognitionResult{});
        --count;
    }
}
