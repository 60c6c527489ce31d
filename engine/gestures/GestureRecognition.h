// One recognition running on a worker over its own copies of the drawing and the patterns; the main thread polls
// it once a frame. Dropping it before it ends is safe: the worker finishes into state nobody reads.
#pragma once

#include <optional>
#include <vector>

#include "core/tasks/Task.h"
#include "core/tasks/WorkerPool.h"
#include "engine/gestures/GestureLine.h"

namespace Engine::Gestures {

class GestureRecognition {
public:
    GestureRecognition() = default;  // none: never done

    // Queues PointCloudRecognizer::Recognize on the pool (the process-wide one unless given).
    static GestureRecognition Start(std::vector<GestureLine> candidate, std::vector<PatternLines> patterns,
                                    bool normalizeScale, Core::WorkerPool* pool = nullptr);

    // Whether the worker has finished; never blocks.
    bool IsDone() const { return task && task.IsCompleted(); }
    // The match once done (a failed run counts as no pattern); none before.
    std::optional<RecognitionMatch> Result() const;

private:
    Core::Task<RecognitionMatch> task;
};

}  // namespace Engine::Gestures
