// A scene component for tests that writes every lifecycle call it gets into a journal ("A.Awake", ...).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/SceneComponent.h"

namespace EngineTests {

using Journal = std::vector<std::string>;

class Probe : public Engine::SceneComponent {
public:
    Probe(std::string label, Journal& journal) : label(std::move(label)), journal(journal) {}

    // Optional extra work, run after the call is journaled.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    bool journalUpdates = true;
    bool journalFixedUpdates = false;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override {
        if (journalFixedUpdates) Note("FixedUpdate", {});
    }
    void Update() override {
        if (journalUpdates)
            Note("Update", onUpdate);
        else if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override {
        if (journalUpdates)
            Note("LateUpdate", onLateUpdate);
        else if (onLateUpdate)
            onLateUpdate();
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        journal.push_back(label + ".Pause(" + (paused ? "true" : "false") + ")");
    }
    void OnApplicationFocus(bool focused) override {
        journal.push_back(label + ".Focus(" + (focused ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { journal.push_back(label + ".Quit"); }

private:
    void Note(const char* what, const std::function<void()>& extra) {
        journal.push_back(label + "." + what);
        if (extra) extra();
    }

    std::string label;
    Journal& journal;
};

// Only the entries of one kind ("Update") or of one label ("A."), in order.
inline Journal Only(const Journal& journal, const std::string& part) {
    Journal kept;
    for (const auto& entry : journal) {
        if (entry.find(part) != std::string::npos) kept.push_back(entry);
    }
    return kept;
}

}  // namespace EngineTests
