/*
 * Derives the plain and the styled form of the text on each call, leaving the stored text
 * untouched.
 */
#include "engine/ui/UILabel.h"

namespace engine {

std::string UILabel::plainText() const {
    return markupEnabled_ ? LabelMarkup::Strip(text_) : text_;
}

std::vector<TextRun> UILabel::runs() const {
    if (markupEnabled_)
        return LabelMarkup::Parse(text_, color());
    std::vector<TextRun> single;
    // Empty text gives no runs, not one empty run.
    if (text_.empty())
        return single;
    TextRun run;
    run.text = text_;
    run.color = color();
    single.push_back(std::move(run));
    return single;
}

}  // namespace engine
