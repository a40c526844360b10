#pragma once
// Types the text of the label on its object out, a few characters per second. Whenever the label is
// given a new text, typing starts over from nothing; mark-up tags take no typing time and never
// appear half-typed.

#include <string>

#include "engine/ui/EventList.h"

namespace engine {

class UILabel;

class TypewriterEffect : public Component {
public:
    [[nodiscard]] float charsPerSecond() const { return charsPerSecond_; }
    void SetCharsPerSecond(float rate) { charsPerSecond_ = rate; }
    // True while characters are still to come.
    [[nodiscard]] bool isActive() const;
    // The whole text, as the label will show it when typing is done.
    [[nodiscard]] const std::string& fullText() const { return fullText_; }
    // Shows the rest at once (and runs the finished list).
    void Finish();
    // Starts typing the label's whole text again (a text given since the last step is typed).
    void ResetToBeginning();
    [[nodiscard]] EventList& onFinished() { return onFinished_; }

protected:
    void Update() override;

private:
    [[nodiscard]] UILabel* label() const;
    // Byte offset after the tags starting at `at`.
    [[nodiscard]] std::size_t SkipTags(std::size_t at) const;
    // Byte offset after one more shown character from `at`, with the tags around it.
    [[nodiscard]] std::size_t NextStop(std::size_t at) const;
    void Show(std::size_t shown);

    float charsPerSecond_ = 20.f;
    std::string fullText_;
    std::string lastShown_;
    std::size_t shown_ = 0;
    float pending_ = 0.f;
    bool started_ = false;
    bool finished_ = false;
    EventList onFinished_;
};

}  // namespace engine
