/*
 * Keeps the two ranking rows in step with the race distances. Awake finds each row's label and
 * picture by child name, and Update runs SetRank, which assigns the user and the computer to the
 * rows. The rule for who leads is a static method, so the result panel reaches the same verdict.
 */
#include "games/rooms/rowing/BJSSTRank.h"

#include <string>

#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "engine/ui/LabelMarkup.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTPlayerAIControl.h"

namespace rowingrooms {
namespace {

// Names go into mark-up as typed (a name may hold brackets).
void ShowName(const engine::Ref<engine::UILabel>& label, const std::string& name) {
    if (label)
        label->SetText(engine::LabelMarkup::Escape(name));
}

}  // namespace

void BJSSTRank::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetRank", &BJSSTRank::SetRank);
}

void BJSSTRank::Awake() {
    for (std::size_t row = 0; row < ranks.size(); ++row) {
        // A missing row leaves its references empty, and SetRank skips those.
        if (!ranks[row])
            continue;
        if (engine::Transform* name = ranks[row]->transform().Find("LabelName"))
            username[row] = name->GetComponent<engine::UILabel>();
        if (engine::Transform* picture = ranks[row]->transform().Find("TextureHeadimg"))
            headimg[row] = picture->GetComponent<engine::UITexture>();
    }
}

void BJSSTRank::Update() {
    SetRank();
}

bool BJSSTRank::UserLeads() {
    // Both distances start at 0, so the user is shown first at the start.
    return BJSSTGlobal::distance[0] >= BJSSTGlobal::distance[1];
}

void BJSSTRank::SetRank() {
    const bool userLeads = UserLeads();
    const std::size_t userRow = userLeads ? 0 : 1;
    const std::size_t computerRow = 1 - userRow;
    ShowName(username[userRow], AppGlobal::username);
    ShowName(username[computerRow], BJSSTPlayerAIControl::username);
    // Before the first update `userLed_` is empty and differs from either value, so the first pass
    // counts as a change. Later the picture is loaded only on a change, not every frame.
    if (userLed_ != userLeads && !AppGlobal::headurl.empty() && headimg[userRow])
        StartRoutine(LoadURLTexture::IELoadImage(headimg[userRow], AppGlobal::headurl, true));
    userLed_ = userLeads;
    // Set every frame, which also replaces the user's picture left in this row after a change of
    // leader.
    if (headimg[computerRow] && headIcon)
        headimg[computerRow]->SetPicture(headIcon->picture());
}

}  // namespace rowingrooms
