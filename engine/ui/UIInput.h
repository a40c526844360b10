#pragma once
// A text input. Its value is the text typed; its caption label shows the value, or the default text
// while the value is empty and the input is not selected. A press selects it; while selected it takes
// the text typed each frame, Backspace deletes the last character and Return submits. The character
// limit counts UTF-16 units (0: no limit). Handlers read the input from current().

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EventList.h"

namespace engine {

class UILabel;

class UIInput : public Component {
public:
    [[nodiscard]] const std::string& value() const { return value_; }
    // Cut to the limit; runs the change list when the value changes.
    void SetValue(std::string value);
    [[nodiscard]] const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    [[nodiscard]] UILabel* label() const { return label_.get(); }
    void SetLabel(UILabel* label);

    [[nodiscard]] bool isSelected() const { return selected_; }
    // Adds typed text at the end, within the limit.
    void Insert(const std::string& text);
    void DeleteBackward();
    // Runs the submit list.
    void Submit();

    [[nodiscard]] EventList& onChange() { return onChange_; }
    [[nodiscard]] EventList& onSubmit() { return onSubmit_; }

    // The input whose change or submit list is running; none otherwise.
    [[nodiscard]] static UIInput* current();

protected:
    void RegisterMethods(MethodTable& table) override;
    void Start() override;
    void Update() override;

    void OnSelect(bool selected);

private:
    void Run(const EventList& list);
    void UpdateLabel();

    std::string value_;
    std::string defaultText_;
    int characterLimit_ = 0;
    Ref<UILabel> label_;
    bool selected_ = false;
    EventList onChange_;
    EventList onSubmit_;
};

}  // namespace engine
