#pragma once
// Recording stand-ins for the views the back-end client reports to. Each holds its slot while it
// lives, like the real view, and writes every call it receives into one shared list.

#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "engine/core/Component.h"

// Every call any recording view received, as "View.Method" or "View.Method(argument)".
inline std::vector<std::string>& ViewCalls() {
    static std::vector<std::string> calls;
    return calls;
}

template <class Interface, engine::InstanceSlot<Interface>& slot>
class RecordingView : public engine::Component, public Interface {
protected:
    void Awake() override { slot.Set(this); }
    void OnDestroy() override { slot.Clear(this); }
    static void Record(const std::string& call) { ViewCalls().push_back(call); }
};

class RecordingLogin : public RecordingView<AccountViews::Login, AccountViews::login> {
public:
    void ResetCodeButton() override { Record("Login.ResetCodeButton"); }
    void ToRegisterView() override { Record("Login.ToRegisterView"); }
    void ShowWXLoginView() override { Record("Login.ShowWXLoginView"); }
};

class RecordingRegister : public RecordingView<AccountViews::Register, AccountViews::registration> {
public:
    void ResetCodeButton() override { Record("Register.ResetCodeButton"); }
};

class RecordingSetting : public RecordingView<AccountViews::Setting, AccountViews::setting> {
public:
    void ShowUpdateInfo(const std::string& url) override { Record("Setting.ShowUpdateInfo(" + url + ")"); }
};

class RecordingUserinfo : public RecordingView<AccountViews::Userinfo, AccountViews::userinfo> {
public:
    bool editsHead = false;
    [[nodiscard]] bool EditsHead() const override { return editsHead; }
};

class RecordingUpdateUserinfo
    : public RecordingView<AccountViews::UpdateUserinfo, AccountViews::updateUserinfo> {
public:
    void SaveSuccess() override { Record("UpdateUserinfo.SaveSuccess"); }
};

class RecordingHall : public RecordingView<AccountViews::Hall, AccountViews::hall> {
public:
    void SaveRestingHRSuccess() override { Record("Hall.SaveRestingHRSuccess"); }
    void ShowNewMessageTips(bool active) override {
        Record(std::string("Hall.ShowNewMessageTips:") + (active ? "true" : "false"));
    }
};
