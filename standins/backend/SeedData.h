#pragma once
// Example content for a fresh stand-in back end, so that a newcomer sees full screens: a few
// users with head pictures and workouts on every machine (today, this week and earlier, so that
// every ranking period has rows), notices, class articles, posts with photos, likes and comments,
// a team with its chat, a wallet with income, and the shop's banners, goods and advert.
//
// The demo user (kDemoPhone) is in the team and owns the wallet; log in with that number and the
// code from the SMS outbox to see them.

#include <string>

#include "engine/text/DateTime.h"
#include "standins/backend/Database.h"
#include "standins/backend/PhotoStore.h"

namespace standins::backend {

class SeedData {
public:
    static constexpr const char* kDemoPhone = "13800138000";

    // Fills the database and the photo store with times relative to `now`. False, with nothing
    // written, when the database holds users already.
    [[nodiscard]] static bool Fill(Database& database, const PhotoStore& photos,
                                   const engine::text::DateTime& now);

    SeedData() = delete;
};

}  // namespace standins::backend
