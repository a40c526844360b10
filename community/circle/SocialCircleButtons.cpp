/*
 * Passes clicks on a post or team row to the code that acts on them. Like and delete go by the
 * row's index straight to the live community view, while detail and chat go through the row
 * itself. Unset links are skipped.
 */
#include "community/circle/SocialCircleButtons.h"

#include "community/circle/SocialCircleControl.h"

namespace circle {

void SocialCircleLikeButton::DoOnClick() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get(); view && item)
        view->LikeCircle(item->index);
}

void SocialCircleDeleteButton::DoOnClick() {
    if (SocialCircleControl* view = SocialCircleControl::Instance.get(); view && item)
        view->DeleteCircle(item->index);
}

void SocialCircleDetailButton::DoOnClick() {
    if (item)
        item->ToDetailView();
}

void LookGroupMessageButton::DoOnClick() {
    if (item)
        item->LookGroupMessage();
}

}  // namespace circle
