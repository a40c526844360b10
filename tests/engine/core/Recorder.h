/*
 * Each hook or message becomes one text entry through Write(), in the order it arrives, so
 * recorders that share a Journal show the order between objects as well; Count() is the exception
 * and raises a counter.
 */
#pragma once
// A component that writes every hook it hears into a shared journal, for lifecycle tests.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::testing {

class Journal {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    [[nodiscard]] const std::vector<std::string>& entries() const { return entries_; }
    // Entries Awake and Start give "Awake Start"; an empty journal gives an empty string.
    [[nodiscard]] std::string Joined() const {
        std::string all;
        for (const auto& e : entries_) all += (all.empty() ? "" : " ") + e;
        return all;
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

class Recorder : public Component {
public:
    // Not owned, and it must outlive the recorder while set, since OnDestroy writes too. Hooks
    // heard while it is null leave no entry.
    Journal* journal = nullptr;
    // With label "a" the entry reads "a.Awake"; without one, "Awake".
    std::string label;
    int calls = 0;
    std::string lastArgument;

    void Ping() { Write("Ping"); }
    void Say(std::string text) {
        lastArgument = text;
        Write("Say:" + text);
    }
    void Count() { ++calls; }

protected:
    void RegisterMethods(MethodTable& table) override {
        table.Add("Ping", &Recorder::Ping);
        table.Add("Say", &Recorder::Say);
        table.Add("Count", &Recorder::Count);
    }
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const std::string& hook) {
        if (journal)
            journal->Add(label.empty() ? hook : label + "." + hook);
    }
};

}  // namespace engine::testing
