#pragma once
// The messaging-service login and photo picking as the plug-in answers them. A login (or QR-code
// authorisation) answers, after a delay, the next text of a script: an authorisation code or
// "-1" (cancelled), "-2" (refused), "-3" (QR-code login failed); "" while no answer has arrived.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace standins {

class SimMessaging {
public:
    // Answers of the coming logins, in order; once used up, each login answers a fresh code.
    void ScriptAnswers(std::vector<std::string> answers);
    void SetAnswerDelay(double seconds) { answerDelay_ = seconds; }
    void Register() { registered_ = true; }
    void StartLogin();
    void StartQrcodeAuth(const std::string& ticket);
    void Advance(double seconds);
    [[nodiscard]] const std::string& code() const { return code_; }
    [[nodiscard]] bool registered() const { return registered_; }
    [[nodiscard]] const std::string& lastTicket() const { return lastTicket_; }

    // The photo the user will take or pick next ("" : the user cancels).
    void SetPhotoToPick(std::string path) { photoToPick_ = std::move(path); }
    void TakePhoto();
    [[nodiscard]] const std::string& photoPath() const { return photoPath_; }

private:
    std::deque<std::string> script_;
    std::string pendingAnswer_;
    double answerIn_ = -1;  // < 0: no login under way
    double answerDelay_ = 1.0;
    std::string code_;
    std::string lastTicket_;
    std::int32_t codesIssued_ = 0;
    bool registered_ = false;
    std::string photoToPick_;
    std::string photoPath_;
};

}  // namespace standins
