/*
 * Registers the ranking and statistics templates in one call, and stops the build if the two rank
 * template names differ.
 */
#include "community/records/RecordsScenes.h"

#include <string_view>

#include "app/views/AppTemplates.h"
#include "community/records/RankControl.h"

namespace community {

void Register() {
    static_assert(std::string_view(AppTemplates::rankView) == RankControl::kTemplate,
                  "the Rank tab's template name");
    RankControl::RegisterTemplates();
    RegisterStatisticsTemplates();
}

}  // namespace community
