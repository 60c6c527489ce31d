// Asynchronous configuration steps over one value, run first-in first-out and consumed as they run.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "core/tasks/Task.h"

namespace Modules::Quarrin::Host {

template <class T>
class ConfigurationQueue {
public:
    using Step = std::function<Core::Task<>(T)>;

    void Add(Step step) { queue->push_back(std::move(step)); }
    void Add(std::function<void(T)> action) {
        queue->push_back([action = std::move(action)](T config) {
            action(config);
            return Core::Task<>::CompletedTask();
        });
    }
    int Count() const { return static_cast<int>(queue->size()); }

    // Steps added while it runs are taken in the same pass. A failing step fails the task at once and leaves the
    // remaining steps queued for the next Process.
    Core::Task<> Process(T config) {
        auto steps = queue;  // keeps the queue alive while the pass runs
        while (!steps->empty()) {
            Step step = std::move(steps->front());
            steps->pop_front();
            co_await step(config);
        }
    }

private:
    std::shared_ptr<std::deque<Step>> queue = std::make_shared<std::deque<Step>>();
};

}  // namespace Modules::Quarrin::Host
