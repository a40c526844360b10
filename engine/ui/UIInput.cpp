/*
 * Keeps a typed value and its label in step. Typing, deleting and limit changes all go through
 * SetValue, which cuts the text and, only if the value differs, refreshes the label and runs the
 * change list.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/text/Utf.h"
#include "engine/ui/UILabel.h"

namespace engine {

namespace {

UIInput*& Current() {
    static UIInput* current = nullptr;
    return current;
}

// Typed text without control characters (line breaks and the like come as keys).
std::string Printable(const std::string& typed) {
    std::string out;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be dropped
    // as control characters, which would break non-ASCII text.
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(out),
                 [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; });
    return out;
}

}  // namespace

UIInput* UIInput::current() {
    return Current();
}

void UIInput::RegisterMethods(MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("OnSelect", &UIInput::OnSelect);
}

void UIInput::SetValue(std::string value) {
    if (characterLimit_ > 0)
        value = text::Left(value, static_cast<std::size_t>(characterLimit_));
    if (value == value_)
        return;
    // Stored before the list runs, so handlers read the new value.
    value_ = std::move(value);
    UpdateLabel();
    Run(onChange_);
}

void UIInput::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    UpdateLabel();
}

void UIInput::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Applies a tighter limit to the present text at once; the change list runs if that cuts
    // something.
    SetValue(value_);
}

void UIInput::SetLabel(UILabel* label) {
    label_ = label;
    UpdateLabel();
}

void UIInput::Insert(const std::string& text) {
    SetValue(value_ + text);
}

void UIInput::DeleteBackward() {
    const std::size_t length = text::Utf16Length(value_);
    // The length is unsigned, so subtracting 1 from an empty value's length would wrap around.
    if (length > 0)
        SetValue(text::Left(value_, length - 1));
}

void UIInput::Submit() {
    Run(onSubmit_);
}

void UIInput::Start() {
    UpdateLabel();
}

void UIInput::Update() {
    if (!selected_)
        return;
    // Typed text goes in before the keys are looked at, so Return in the same frame submits it
    // too.
    const std::string typed = Printable(Input::inputString());
    if (!typed.empty())
        Insert(typed);
    if (Input::GetKeyDown(KeyCode::Backspace))
        DeleteBackward();
    if (Input::GetKeyDown(KeyCode::Return))
        Submit();
}

void UIInput::OnSelect(bool selected) {
    selected_ = selected;
    UpdateLabel();
}

void UIInput::Run(const EventList& list) {
    // A handler may change another input; restoring the previous pointer gives the outer list its
    // own input back.
    UIInput* previous = Current();
    Current() = this;
    list.Execute();
    Current() = previous;
}

void UIInput::UpdateLabel() {
    if (!label_)
        return;
    label_->SetText(value_.empty() && !selected_ ? defaultText_ : value_);
}

}  // namespace engine
