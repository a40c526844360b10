#include "standins/backend/BackendSchema.h"

#include <array>

#include "standins/backend/SessionTokens.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/TrainingTables.h"
#include "standins/backend/UserTable.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {

std::span<const std::string_view> BackendSchema::All() {
    // Tables that others refer to come first.
    static const std::array schema = {
        UserTable::kSchema,       SessionTokens::kSchema,     SmsOutbox::kSchema,          WxGrants::kSchema,
        StatisticsTable::kSchema, TrainingPlanTable::kSchema, TrainingRecordTable::kSchema};
    return schema;
}

}  // namespace standins::backend
