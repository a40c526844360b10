/*
 * Holds no copy of the token in memory: each call goes straight to the preference store.
 */
#include "app/backend/SessionToken.h"

#include "engine/core/Prefs.h"

std::string SessionToken::Get() {
    return engine::Prefs::GetString(kPrefKey);
}

void SessionToken::Store(std::string_view token) {
    engine::Prefs::SetString(kPrefKey, token);
}

void SessionToken::Delete() {
    engine::Prefs::DeleteKey(kPrefKey);
}
