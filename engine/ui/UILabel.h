#pragma once
// A text widget. The text is kept exactly as written, mark-up included (see LabelMarkup); plainText
// is what a reader sees. With mark-up off, tags are shown as they are.

#include <string>
#include <vector>

#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    [[nodiscard]] bool markupEnabled() const { return markupEnabled_; }
    void SetMarkupEnabled(bool enabled) { markupEnabled_ = enabled; }

    [[nodiscard]] std::string plainText() const;
    // The text cut into styled runs for drawing; colours start at the label's colour.
    [[nodiscard]] std::vector<TextRun> runs() const;

private:
    std::string text_;
    int fontSize_ = 20;
    bool markupEnabled_ = true;
};

}  // namespace engine
