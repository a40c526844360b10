#pragma once
// Every key the application keeps in the local preference store, with the value a read gives when
// the key was never written. The controller writes the login keys; the views named beside the
// other keys write and read their own.

#include <string>

#include "engine/core/Prefs.h"

class AppPrefs {
public:
    // 1 after a login, 0 after a logoff; 1 at start restores the login.
    static constexpr const char* LoginState = "LoginState";
    static constexpr int LoginStateDefault = 0;
    // 1 once the user accepted the user agreement and privacy policy.
    static constexpr const char* Agreement = "Agreement";
    static constexpr int AgreementDefault = 0;
    // The last logged-in user; the hall logs in again with it.
    static constexpr const char* Userid = "Userid";
    static constexpr const char* UseridDefault = "";
    // Written at login for the record; nothing reads them.
    static constexpr const char* Username = "Username";
    static constexpr const char* Headurl = "Headurl";
    // The last login phone number; the login view prefills it.
    static constexpr const char* Phone = "Phone";
    static constexpr const char* PhoneDefault = "";
    // Identifier of the newest notice seen; the hall compares it with the back end's.
    static constexpr const char* MessageID = "MessageID";
    static constexpr const char* MessageIDDefault = "0";
    // 1 when the heart-rate band is switched on.
    static constexpr const char* OpenHeartRateDevice = "OpenHeartRateDevice";
    static constexpr int OpenHeartRateDeviceDefault = 0;
    // When the messaging service's ticket expires, as a local date-time text; nothing reads it.
    static constexpr const char* WXticketExpiresIn = "WXticket_expires_in";

    [[nodiscard]] static bool loginState() {
        return engine::Prefs::GetInt(LoginState, LoginStateDefault) == 1;
    }
    [[nodiscard]] static bool agreement() { return engine::Prefs::GetInt(Agreement, AgreementDefault) == 1; }
    [[nodiscard]] static std::string userid() { return engine::Prefs::GetString(Userid, UseridDefault); }
    [[nodiscard]] static std::string phone() { return engine::Prefs::GetString(Phone, PhoneDefault); }
    [[nodiscard]] static std::string messageID() {
        return engine::Prefs::GetString(MessageID, MessageIDDefault);
    }
    [[nodiscard]] static bool openHeartRateDevice() {
        return engine::Prefs::GetInt(OpenHeartRateDevice, OpenHeartRateDeviceDefault) == 1;
    }

    AppPrefs() = delete;
};
