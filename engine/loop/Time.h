// Frame time as the frame loop measured it; every value holds still within a frame.
#pragma once

namespace Engine {

class Time {
public:
    // Scaled seconds of this frame: min(frame time, maximumDeltaTime) x timeScale; fixedDeltaTime inside
    // FixedUpdate. 0 before the first frame.
    static float deltaTime();
    // Real seconds of this frame, untouched by the time scale and the maximum.
    static float unscaledDeltaTime();
    static float timeScale();
    // 0 pauses scaled time; a negative or non-finite value throws ArgumentOutOfRangeException("value").
    static void SetTimeScale(float value);

    // Scaled seconds since the first frame (fixedTime inside FixedUpdate).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Scaled seconds of fixed steps taken.
    static float fixedTime();
    // Scaled seconds since the last scene load.
    static float timeSinceLevelLoad();
    // Real seconds since start-up: the stepped frame times, plus the real time elapsed in this frame when the
    // loop runs in real time.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun; 1 during the first frame.
    static int frameCount();

    // Default 0.02. Must be positive: otherwise ArgumentOutOfRangeException("value").
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    // Default 1/3 s. Must be positive: otherwise ArgumentOutOfRangeException("value").
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static bool inFixedTimeStep();

private:
    friend class FrameLoop;
    friend class SceneManager;
    friend class World;

    // Starts a frame of the given real duration; returns the scaled delta to accumulate for fixed steps.
    static float BeginFrame(float unscaledSeconds, bool realTime);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
    static void Reset();
};

}  // namespace Engine
