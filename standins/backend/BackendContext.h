#pragma once
// What every group of scripts works with: the storage, the photo store, the options, the time and
// the sessions seen in use lately.

#include <string>
#include <string_view>

#include "standins/backend/BackendOptions.h"
#include "standins/backend/Database.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/SessionTokens.h"

namespace engine::text {
class Clock;
}

namespace standins::backend {

class BackendContext {
public:
    // Where stored photos are served.
    static constexpr std::string_view kPhotoPath = "/PelmarSports/photos/";

    BackendContext(Database& database, const PhotoStore& photos, const BackendOptions& options);

    [[nodiscard]] Database& database() const { return database_; }
    [[nodiscard]] const PhotoStore& photos() const { return photos_; }
    [[nodiscard]] const BackendOptions& options() const { return options_; }
    [[nodiscard]] SessionCache& sessions() const { return sessions_; }

    // The local time now and `seconds` from now, as stored texts ("yyyy-MM-dd HH:mm:ss").
    [[nodiscard]] std::string Now() const;
    [[nodiscard]] std::string SecondsFromNow(long long seconds) const;

    // The address under which a client that reached the server at `address` fetches a photo.
    [[nodiscard]] static std::string PhotoAddress(const std::string& address, const std::string& photo);

private:
    Database& database_;
    const PhotoStore& photos_;
    const BackendOptions& options_;
    const engine::text::Clock& clock_;
    mutable SessionCache sessions_;
};

}  // namespace standins::backend
