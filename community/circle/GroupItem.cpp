/*
 * Fills a team row from the community view's grouplist and opens that team's chat through the
 * index kept from the last fill.
 */
#include "community/circle/GroupItem.h"

#include "community/circle/SocialCircleControl.h"
#include "engine/text/NumberFormat.h"

namespace circle {

bool GroupItem::HasNewMessages(const std::string& newMsgCount) {
    return engine::text::ParseInt(newMsgCount, 0) > 0;
}

void GroupItem::SetItem(std::size_t rowIndex) {
    const SocialCircleControl* view = SocialCircleControl::Instance.get();
    if (!view || rowIndex >= view->grouplist.size())
        return;
    // Stored only after the range check, as LookGroupMessage sends it to the view; an index out of
    // range leaves the row as it was.
    index = rowIndex;
    const CommunityViews::GroupInfo& team = view->grouplist[index];
    if (nameLabel)
        nameLabel->SetText(team.name);
    if (peopleLabel)
        peopleLabel->SetText(team.peopleCount);
    if (msgLabel)
        msgLabel->SetText("[" + team.msgCount + "]");
    // Shown for new messages, otherwise left as it is.
    if (newtips && HasNewMessages(team.newMsgCount))
        newtips->SetActive(true);
}

void GroupItem::LookGroupMessage() {
    if (newtips)
        newtips->SetActive(false);
    if (SocialCircleControl* view = SocialCircleControl::Instance.get())
        view->LookGroupMessage(index);
}

}  // namespace circle
