/*
 * Keeps references to the storage, the photo store and the options, which must all outlive it, and
 * turns its clock's time into stored texts.
 */
#include "standins/backend/BackendContext.h"

#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"

namespace standins::backend {

BackendContext::BackendContext(Database& database, const PhotoStore& photos, const BackendOptions& options)
    : database_(database),
      photos_(photos),
      options_(options),
      clock_(options.clock ? *options.clock : engine::text::Clock::Current()) {}

std::string BackendContext::Now() const {
    return engine::text::DefaultDateTimeText(clock_.Now());
}

// A negative count gives a time in the past, as the server's purge of old SMS codes uses.
std::string BackendContext::SecondsFromNow(long long seconds) const {
    return engine::text::DefaultDateTimeText(clock_.Now().AddSeconds(seconds));
}

std::string BackendContext::PhotoAddress(const std::string& address, const std::string& photo) {
    return address + std::string(kPhotoPath) + photo;
}

}  // namespace standins::backend
