/*
 * Registers the community circle's view and row builders in one call, with a compile-time check
 * that the Class tab's name matches its template.
 */
#include "community/circle/CircleScenes.h"

#include <string_view>

#include "app/views/AppTemplates.h"

namespace circle {

void Register() {
    static_assert(std::string_view(AppTemplates::classView) == CircleTemplates::socialCircleView,
                  "the Class tab's template name");
    RegisterSocialCircleView();
    RegisterCircleRows();
    RegisterCircleDetailView();
    RegisterNewCircleView();
    RegisterArticleViews();
}

}  // namespace circle
