/*
 * Flips isShow on each click and shows or hides talk to match.
 */
#include "games/rooms/common/TalkButtons.h"

namespace rooms {

void BGDRButtonShowTalk::DoOnClick() {
    if (talk)
        talk->SetActive(!isShow);
    isShow = !isShow;
}

}  // namespace rooms
