/*
 * Plays a login whose answer, scripted or generated, waits in pendingAnswer_ until Advance has
 * counted the delay down and moves it to code_.
 */
#include "standins/plugin/SimMessaging.h"

#include <utility>

namespace standins {

void SimMessaging::ScriptAnswers(std::vector<std::string> answers) {
    script_.assign(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
}

void SimMessaging::StartLogin() {
    // Hides the previous login's answer while the new one is pending.
    code_.clear();
    if (script_.empty()) {
        pendingAnswer_ = "SIMWXCODE" + std::to_string(++codesIssued_);
    } else {
        pendingAnswer_ = std::move(script_.front());
        script_.pop_front();
    }
    answerIn_ = answerDelay_;
}

void SimMessaging::StartQrcodeAuth(const std::string& ticket) {
    lastTicket_ = ticket;
    StartLogin();
}

void SimMessaging::Advance(double seconds) {
    if (answerIn_ < 0)
        return;
    answerIn_ -= seconds;
    if (answerIn_ > 0)
        return;
    code_ = std::move(pendingAnswer_);
    pendingAnswer_.clear();
    // Back to idle; otherwise the next step would overwrite code_ with the emptied pending text.
    answerIn_ = -1;
}

void SimMessaging::TakePhoto() {
    if (!photoToPick_.empty())
        photoPath_ = photoToPick_;
}

}  // namespace standins
