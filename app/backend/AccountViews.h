#pragma once
// The views of the application shell that the back-end client reports to, as the client sees
// them: the login and registration views, the hall and the Personal tab's views. Each view class
// derives from its interface and holds its slot from awake to destroy, beside its own `Instance`;
// the client calls a view only while its slot is held, so a reply that arrives after the view is
// gone reaches nobody.
//
//   class LoginControl : public BaseView, public AccountViews::Login { ... };
//   void LoginControl::Awake()     { Instance.Set(this); AccountViews::login.Set(this); }
//   void LoginControl::OnDestroy() { Instance.Clear(this); AccountViews::login.Clear(this); }

#include <string>
#include <vector>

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

    // The Personal tab's summary.
    class Personal {
    public:
        // The user's calorie totals (all time and this week), weight and the advert picture's address.
        virtual void SetSportsAndHealthData(const std::string& totalcalorie, const std::string& weekcalorie,
                                            const std::string& weight, const std::string& adverturl) = 0;

    protected:
        ~Personal() = default;
    };

    // The notice list. The client appends to its list; the view empties it before it asks.
    class Message {
    public:
        struct MessageInfo {
            std::string id;
            std::string type;
            std::string title;
            std::string time;
            std::string content;
            std::string url;
        };
        std::vector<MessageInfo> msglist;

        // The list was filled (or the back end had no notice).
        virtual void ShowMessage() = 0;

    protected:
        ~Message() = default;
    };

    static inline engine::InstanceSlot<Login> login;
    static inline engine::InstanceSlot<Register> registration;
    static inline engine::InstanceSlot<Setting> setting;
    static inline engine::InstanceSlot<Userinfo> userinfo;
    static inline engine::InstanceSlot<UpdateUserinfo> updateUserinfo;
    static inline engine::InstanceSlot<Hall> hall;
    static inline engine::InstanceSlot<Personal> personal;
    static inline engine::InstanceSlot<Message> message;

    AccountViews() = delete;
};
