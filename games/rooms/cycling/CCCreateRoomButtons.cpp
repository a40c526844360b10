/*
 * Passes each click to the create-room form, looked up at the time of the click, together with the
 * value set on the button. With no form present a click does nothing. The keys of the form end in
 * the same form methods.
 */
#include "games/rooms/cycling/CCCreateRoomButtons.h"

#include "games/rooms/cycling/CCCreateRoomControl.h"

namespace cyclingrooms {
namespace {

CCCreateRoomControl* Form() {
    return CCCreateRoomControl::Instance.get();
}

}  // namespace

void CCButtonSelectMode::DoOnClick() {
    if (auto* form = Form())
        form->ChooseMode(id);
}

void CCButtonSelectTarget::DoOnClick() {
    if (auto* form = Form())
        form->ChooseTarget(type, id);
}

void CCButtonSelectScene::DoOnClick() {
    if (auto* form = Form())
        form->ChooseScene(id);
}

void CCSelectSceneButton::DoOnClick() {
    if (auto* form = Form())
        form->SelectScene(sceneid);
}

void CCCreateRoomButton::DoOnClick() {
    if (auto* form = Form())
        form->CreateRoom();
}

void CCCreateRoomBackButton::DoOnClick() {
    if (auto* form = Form())
        form->Back();
}

}  // namespace cyclingrooms
