// Handing a recognition to a worker and reading it back.
#include "engine/gestures/GestureRecognition.h"

#include <utility>

#include "engine/gestures/PointCloudRecognizer.h"

namespace Engine::Gestures {

// Moves the drawing and the patterns into a lambda that a pool worker runs, so the worker shares
// no data with the caller. The returned object holds only the task, which Result polls without
// blocking.
GestureRecognition GestureRecognition::Start(std::vector<GestureLine> candidate, std::vector<PatternLines> patterns,
                                             bool normalizeScale, Core::WorkerPool* pool) {
    GestureRecognition recognition;
    recognition.task =
        Core::RunOnWorker(pool ? *pool : Core::WorkerPool::Default(),
                          [candidate = std::move(candidate), patterns = std::move(patterns), normalizeScale] {
                              return PointCloudRecognizer::Recognize(candidate, patterns, normalizeScale);
                          });
    return recognition;
}

std::optional<RecognitionMatch> GestureRecognition::Result() const {
    if (!IsDone()) return std::nullopt;
    // A task that ended without success must not be read for its value; the default match, index
    // -1 and score 0, stands in.
    if (!task.IsCompletedSuccessfully()) return RecognitionMatch{};
    return task.Result();
}

}  // namespace Engine::Gestures
