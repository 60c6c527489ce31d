// Small value types the tweening library's settings are made of.
#pragma once

namespace Engine {

// How a tween with more than one loop starts its next loop.
enum class LoopType {
    Restart = 0,  // jumps back to the start
    Yoyo = 1,     // plays the next loop backwards, then forwards again
};

// How a rotation tween turns towards its end.
enum class RotateMode {
    Fast = 0,           // the shortest way between the start and end rotations
    FastBeyond360 = 1,  // through the Euler angles as written, so (360, 0, 0) from zero is a full turn
    LocalAxisAdd = 2,   // adds the angles about the object's own axes to its start rotation (always relative)
};

// How a path tween joins its waypoints.
enum class PathType {
    Linear = 0,      // straight segments
    CatmullRom = 1,  // a smooth curve through every waypoint
};

// Which way a path tween's look-ahead orientation treats space; only full 3D is needed so far.
enum class PathMode {
    Full3D = 0,
};

// Axes a tween leaves alone (a path's locked position axes, a look-at's free axis); combine with |.
enum class AxisConstraint : unsigned {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
};

constexpr AxisConstraint operator|(AxisConstraint a, AxisConstraint b) {
    return static_cast<AxisConstraint>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasAxis(AxisConstraint set, AxisConstraint axis) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(axis)) != 0;
}

}  // namespace Engine
