/*
 * Shows one rider's data in a row of labels and sends a like for the stored userid on a click.
 * UpdateItemData fills the row or, for an id of 0 or below, blanks it, and InitItemData returns it
 * to the empty state. Labels and background are optional, and a missing one is skipped.
 */
#include "games/online/scenic/SCUserItem.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCEffects.h"

namespace scenic {

// Start empties the row, so data written before it runs is lost until the next UpdateItemData.
void SCUserItem::Start() {
    InitItemData();
}

void SCUserItem::SetTexts(const std::string& name, const std::string& like, const std::string& power,
                          const std::string& distance) {
    if (nameLabel)
        nameLabel->SetText(name);
    if (likeLabel)
        likeLabel->SetText(like);
    if (powerLabel)
        powerLabel->SetText(power);
    if (distanceLabel)
        distanceLabel->SetText(distance);
}

void SCUserItem::UpdateItemData(std::int32_t id, const std::string& name, std::int32_t like, float power,
                                float distance) {
    userid = id;
    if (id <= 0) {
        SetTexts("", "", "", "");
        if (bgSprite)
            bgSprite->SetSpriteName(otherSpriteName);
        return;
    }
    // The name is escaped so that markup characters in it show as text. Distance comes in metres:
    // 12300 becomes "12.3km", and a power of 215 becomes "215.0w".
    SetTexts(engine::LabelMarkup::Escape(name), std::to_string(like), engine::text::Fixed(power, 1) + "w",
             engine::text::Fixed(static_cast<double>(distance) * 0.001, 1) + "km");
    if (bgSprite)
        bgSprite->SetSpriteName(IsOwnUser(id) ? mySpriteName : otherSpriteName);
}

void SCUserItem::InitItemData() {
    userid = -1;
    SetTexts("", "", "", "");
    if (bgSprite)
        bgSprite->SetSpriteName(otherSpriteName);
}

void SCUserItem::DoOnClick() {
    SCClient* client = SCClient::Instance.get();
    if (client && userid >= 0)
        client->SendLike(userid);
}

}  // namespace scenic
