/*
 * Gathers the schema texts of the tables in one ordered list and runs the upgrade steps of those
 * tables that have them. BackendServer hands the list to the database when it opens it, then calls
 * Upgrade in its constructor, so the tables exist before a step changes them.
 */
#include "standins/backend/BackendSchema.h"

#include <array>

#include "standins/backend/ArticleTable.h"
#include "standins/backend/CircleTable.h"
#include "standins/backend/ClassRecordTable.h"
#include "standins/backend/LevelTable.h"
#include "standins/backend/NoticeTables.h"
#include "standins/backend/PartnerNoticeTable.h"
#include "standins/backend/SceneRideTable.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/ShopTable.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/TeamTable.h"
#include "standins/backend/TrainingTables.h"
#include "standins/backend/UserTable.h"
#include "standins/backend/WalletTable.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {

// The array is a static local, so the returned span stays valid after the call. Order example:
// article_likes refers to users, so UserTable stands before ArticleTable.
std::span<const std::string_view> BackendSchema::All() {
    // Tables that others refer to come first.
    static const std::array schema = {UserTable::kSchema,         SessionTokens::kSchema,
                                      SmsOutbox::kSchema,         WxGrants::kSchema,
                                      StatisticsTable::kSchema,   NoticeTable::kSchema,
                                      FeedbackTable::kSchema,     ArticleTable::kSchema,
                                      CircleTable::kSchema,       TeamTable::kSchema,
                                      WalletTable::kSchema,       ShopTable::kSchema,
                                      LevelTable::kSchema,        ClassRecordTable::kSchema,
                                      TrainingPlanTable::kSchema, TrainingRecordTable::kSchema,
                                      SceneRideTable::kSchema,    PartnerNoticeTable::kSchema};
    return schema;
}

// Runs at every server start, so each step must do no harm on a database that is already up to
// date, as ArticleTable's does by looking for its column first.
void BackendSchema::Upgrade(Connection& connection) {
    SessionTokens::Upgrade(connection);
    SmsOutbox::Upgrade(connection);
    ArticleTable::Upgrade(connection);
}

}  // namespace standins::backend
