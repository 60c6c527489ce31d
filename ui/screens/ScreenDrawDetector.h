// A full-screen drawing surface: collects the finger's lines while it drags, draws them, and when a line ends
// tries the recogniser on the newest lines (all kept ones first, then one fewer each time down to minLines).
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/gestures/GestureLine.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Routine.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/events/EventInterfaces.h"
#include "ui/screens/GesturePatternRecognizer.h"

class ScreenDrawDetector : public Engine::UI::UIBehaviour,
                           public Engine::EventSystems::IInitializePotentialDragHandler,
                           public Engine::EventSystems::IBeginDragHandler,
                           public Engine::EventSystems::IDragHandler,
                           public Engine::EventSystems::IEndDragHandler {
public:
    enum class RemoveStrategy { RemoveOld = 0, ClearAll = 1 };
    using ResultEvent = Core::Event<const GestureRecognitionResult&>;

    // Set on the template.
    Engine::Ref<GesturePatternRecognizer> recognizer;
    Engine::Ref<Engine::UI::UILineRenderer> line;  // copies are made beside it for further lines
    float scoreToAccept = 0.8f;                    // 0..1, lowest score reported as a match
    RemoveStrategy removeStrategy = RemoveStrategy::RemoveOld;
    bool clearNotRecognizedLines = false;  // after a match keep only the lines that matched
    bool fixedArea = false;                // recognise within this rectangle instead of normalising the drawing's scale
    bool drawLines = true;
    bool catchGestures = true;  // whether drags are recorded and recognised

    // The stored lines, in screen pixels, and one graphic per stored line.
    std::vector<Engine::Gestures::GestureLine> data;
    std::vector<Engine::Ref<Engine::UI::UILineRenderer>> lines;

    // A match at scoreToAccept or more, or the empty result for each try that found none.
    ResultEvent OnRecognize;

    // Clamped to 1..10.
    int MinLines() const { return minLines; }
    void SetMinLines(int value);
    int MaxLines() const { return maxLines; }
    void SetMaxLines(int value);

    // Forgets every line and clears the graphics.
    void ClearLines();
    // Hands each stored line to its graphic as fractions of the screen, adding graphics as needed; nothing when
    // lines are not drawn unless forced.
    void UpdateLines(bool force);
    // The end of a drag: the end position closes the last line, then the recognition tries run one after
    // another, each on a worker polled once a frame.
    Engine::Routine OnEndDragRoutine(Engine::Vector2 endPosition);
    // Whether an ended drag's recognition tries are still under way.
    bool IsRecognizing() const;

    // A drawing starts where the finger goes down, not after the drag threshold.
    void OnInitializePotentialDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnDrag(Engine::EventSystems::PointerEventData& eventData) override;
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void AddPoint(Engine::Vector2 position);
    // The line taken into this rectangle: (0, 0) at its minimum corner, (1, 1) at its maximum.
    Engine::Gestures::GestureLine InArea(const Engine::Gestures::GestureLine& screenLine) const;

    std::vector<Engine::RoutineHandle> recognitions;
    int minLines = 1;
    int maxLines = 2;
};
