/*
 * Copies the profile in a login reply into the global user fields in two passes. A table names
 * each key, the field it goes to and the logins that read it; Copy first collects the texts this
 * login needs and the token, then writes them all. A failure in the first pass returns before
 * anything global has changed.
 */
#include "app/backend/LoginProfile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/web/JsonReply.h"

namespace {

using Login = LoginProfile::Login;

// One bit for each login, from its position in the enum: WX 1, Phone 2, Stored 4, Register 8.
constexpr unsigned Bit(Login login) {
    return 1u << static_cast<unsigned>(login);
}
constexpr unsigned kWX = Bit(Login::WX);
constexpr unsigned kPhone = Bit(Login::Phone);
constexpr unsigned kStored = Bit(Login::Stored);
constexpr unsigned kRegister = Bit(Login::Register);

struct ProfileKey {
    const char* key;
    std::string* field;
    unsigned readBy;  // bits of the logins that copy it
};

// In the order the logins copy them.
const std::array<ProfileKey, 11> kProfileKeys = {{
    {"userid", &AppGlobal::userid, kWX | kPhone | kStored | kRegister},
    {"phone", &AppGlobal::phone, kWX | kStored},
    {"wxopenid", &AppGlobal::wxOpenid, kPhone | kStored},
    {"username", &AppGlobal::username, kPhone | kStored},
    {"headurl", &AppGlobal::headurl, kPhone | kStored | kRegister},
    {"gender", &AppGlobal::gender, kWX | kPhone | kStored},
    {"birthday", &AppGlobal::birthday, kWX | kPhone | kStored},
    {"height", &AppGlobal::height, kWX | kPhone | kStored},
    {"weight", &AppGlobal::weight, kWX | kPhone | kStored},
    {"city", &AppGlobal::city, kWX | kPhone | kStored},
    {"restinghr", &AppGlobal::restingHR, kWX | kPhone | kStored},
}};

}  // namespace

bool LoginProfile::Copy(const engine::JsonReply& reply, Login login) {
    std::vector<std::pair<std::string*, std::string>> values;
    for (const ProfileKey& key : kProfileKeys) {
        // `phone` has the bits 1 and 4, so a Phone login, bit 2, skips it and keeps the typed
        // number.
        if ((key.readBy & Bit(login)) == 0)
            continue;
        std::optional<std::string> value = reply.Text(reply.root(), key.key);
        if (!value)
            return false;
        values.emplace_back(key.field, std::move(*value));
    }
    // A back end without sessions sends no token.
    std::string token;
    if (engine::JsonReply::Has(reply.root(), SessionToken::kField)) {
        std::optional<std::string> value = reply.Text(reply.root(), SessionToken::kField);
        if (!value)
            return false;
        token = std::move(*value);
    }
    // No path returns false from here on, so the fields and the token change together.
    for (auto& [field, value] : values) *field = std::move(value);
    SessionToken::Store(token);
    return true;
}
