#include "engine/ui/TypewriterEffect.h"

#include "engine/core/Time.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"

namespace engine {

UILabel* TypewriterEffect::label() const {
    return GetComponent<UILabel>();
}

bool TypewriterEffect::isActive() const {
    return !started_ || shown_ < fullText_.size();
}

std::size_t TypewriterEffect::SkipTags(std::size_t at) const {
    while (const std::size_t tag = LabelMarkup::TagLength(fullText_, at)) at += tag;
    return at;
}

std::size_t TypewriterEffect::NextStop(std::size_t at) const {
    std::size_t next = SkipTags(at);
    if (next >= fullText_.size())
        return next;
    ++next;
    // The rest of a UTF-8 sequence belongs to the same character.
    while (next < fullText_.size() && (static_cast<unsigned char>(fullText_[next]) & 0xC0) == 0x80) ++next;
    // Tags right after it (a closing colour) come with it, so the last character ends the text.
    return SkipTags(next);
}

void TypewriterEffect::Show(std::size_t shown) {
    shown_ = shown;
    lastShown_ = fullText_.substr(0, shown_);
    if (UILabel* target = label())
        target->SetText(lastShown_);
}

void TypewriterEffect::ResetToBeginning() {
    // A text given since the last typing step is the one typed again.
    if (const UILabel* target = label(); target && (!started_ || target->text() != lastShown_))
        fullText_ = target->text();
    started_ = true;
    finished_ = false;
    pending_ = 0.f;
    Show(0);
}

void TypewriterEffect::Finish() {
    Show(fullText_.size());
    if (finished_)
        return;
    finished_ = true;
    onFinished_.Execute();
}

void TypewriterEffect::Update() {
    const UILabel* target = label();
    if (!target)
        return;
    if (!started_ || target->text() != lastShown_) {
        // A new text was given: type it from the start.
        fullText_ = target->text();
        started_ = true;
        finished_ = false;
        pending_ = 0.f;
        Show(0);
    }
    if (shown_ >= fullText_.size()) {
        if (!finished_)
            Finish();
        return;
    }
    pending_ += charsPerSecond_ * Time::deltaTime();
    std::size_t shown = shown_;
    while (pending_ >= 1.f && shown < fullText_.size()) {
        shown = NextStop(shown);
        pending_ -= 1.f;
    }
    if (shown != shown_)
        Show(shown);
    if (shown_ >= fullText_.size())
        Finish();
}

}  // namespace engine
