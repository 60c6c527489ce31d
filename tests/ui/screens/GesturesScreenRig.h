// The twist stage of the shipped Stick1 picture with the real gestures screen: the coffee service opens it and
// initialises it as the stage begins; helpers draw on its surface and count the stick's starts.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Screen.h"
#include "engine/ui/events/PointerEventData.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickController.h"
#include "tests/gameplay/CupRig.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/ScreenDrawDetector.h"

namespace GesturesTests {

using Engine::Vector2;

class TwistStage {
public:
    // beforeTwist runs once the cup is drawn, before the stage opens the screens.
    explicit TwistStage(StickControlType control, const std::function<void(GameplayTests::CupRig&)>& beforeTwist = {}) {
        rig.UseLevels(
            {GameplayTests::LevelOf("Stick1", {GameplayTests::DrawTool(), GameplayTests::StickTool()}, false)});
        Data::Pitchers()->SetStickControl(control);
        rig.PaintPicture();
        StickTwister::OnStickStartMoving.Subscribe([this] { ++starts; });
        StickTwister::OnStickEndMoving.Subscribe([this] { ++ends; });
        if (beforeTwist) beforeTwist(rig);
        Services::Level()->NextLevelStage();
        screen = Services::Screen()->GetActiveScreen<GesturesScreen>(ScreenType::Gestures);
    }

    void Frames(int count) { rig.Frames(count, 1.0f / 60.0f); }
    StickTwister& Twister() { return rig.coffee->StickTwister(); }
    Engine::Ref<ScreenDrawDetector> Detector() const { return screen->gestureHandler->detector; }
    // Frames until the stick has paused after its path (or at most seconds).
    void UntilPaused(float seconds = 8.0f) {
        const int before = ends;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && ends == before; ++i) Frames(1);
    }

    // One drag on the drawing surface through the points (screen pixels), then, when waiting, frames until every
    // recognition has come back from its worker. Without tried, the drag ends as if the stick had started
    // meanwhile.
    void Draw(const std::vector<Vector2>& points, bool wait = true, bool tried = true) {
        Engine::EventSystems::PointerEventData pointer;
        auto detector = Detector();
        pointer.position = points.front();
        detector->OnBeginDrag(pointer);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            pointer.position = points[i];
            detector->OnDrag(pointer);
        }
        pointer.position = points.back();
        const bool catching = detector->catchGestures;
        if (!tried) detector->catchGestures = false;
        detector->OnEndDrag(pointer);
        detector->catchGestures = catching;
        // The workers run on their own clock: a loaded machine may need many frames.
        for (int i = 0; wait && detector && detector->IsRecognizing() && i < 100000; ++i) {
            Frames(1);
            if (detector->IsRecognizing()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (wait) Frames(2);
    }
    // A pattern's first line drawn as a finger would, in pixels over a square of side pixels at origin.
    static std::vector<Vector2> Traced(const Engine::Ref<GesturePattern>& pattern, Vector2 origin, float side) {
        std::vector<Vector2> points;
        const auto& line = pattern->Lines().front();
        for (std::size_t i = 1; i < line.size(); ++i) {
            for (int step = 0; step < 8; ++step) {
                points.push_back(origin + Vector2::Lerp(line[i - 1], line[i], static_cast<float>(step) / 8.0f) * side);
            }
        }
        points.push_back(origin + line.back() * side);
        return points;
    }

    GameplayTests::CupRig rig;
    Engine::Ref<GesturesScreen> screen;
    int starts = 0;
    int ends = 0;
};

}  // namespace GesturesTests
