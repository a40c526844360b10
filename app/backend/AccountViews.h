#pragma once
// The views that the account operations of the back-end client report to, as the client sees
// them. Each view class derives from its interface and holds its slot from awake to destroy,
// beside its own `Instance`; the client calls a view only while its slot is held, so a reply that
// arrives after the view is gone reaches nobody.
//
//   class LoginControl : public BaseView, public AccountViews::Login { ... };
//   void LoginControl::Awake()     { Instance.Set(this); AccountViews::login.Set(this); }
//   void LoginControl::OnDestroy() { Instance.Clear(this); AccountViews::login.Clear(this); }

#include <string>

#include "engine/core/InstanceSlot.h"

class AccountViews {
public:
    // The login view.
    class Login {
    public:
        virtual void ResetCodeButton() = 0;
        // The back end does not know the user yet.
        virtual void ToRegisterView() = 0;
        // The back end offers the messaging-service login.
        virtual void ShowWXLoginView() = 0;

    protected:
        ~Login() = default;
    };

    // The registration view.
    class Register {
    public:
        virtual void ResetCodeButton() = 0;

    protected:
        ~Register() = default;
    };

    // The settings view.
    class Setting {
    public:
        // A newer version can be fetched from `url`.
        virtual void ShowUpdateInfo(const std::string& url) = 0;

    protected:
        ~Setting() = default;
    };

    // The profile list, beneath the edit view while a field is edited.
    class Userinfo {
    public:
        // The field being edited is the head picture.
        [[nodiscard]] virtual bool EditsHead() const = 0;

    protected:
        ~Userinfo() = default;
    };

    // The profile edit view.
    class UpdateUserinfo {
    public:
        // The edited field is stored (for a head picture, AppGlobal.headurl already holds the new address).
        virtual void SaveSuccess() = 0;

    protected:
        ~UpdateUserinfo() = default;
    };

    // The hall.
    class Hall {
    public:
        // The resting heart rate is stored; the prompt closes.
        virtual void SaveRestingHRSuccess() = 0;
        // The back end holds notices newer than the last one read.
        virtual void ShowNewMessageTips(bool active) = 0;

    protected:
        ~Hall() = default;
    };

    static inline engine::InstanceSlot<Login> login;
    static inline engine::InstanceSlot<Register> registration;
    static inline engine::InstanceSlot<Setting> setting;
    static inline engine::InstanceSlot<Userinfo> userinfo;
    static inline engine::InstanceSlot<UpdateUserinfo> updateUserinfo;
    static inline engine::InstanceSlot<Hall> hall;

    AccountViews() = delete;
};
