/*
 * Takes the animation id from whichever boat component is switched on and turns the two wakes on
 * or off to match.
 */
#include "games/rooms/olderrowing/BGDRPlayerTXBoWen.h"

#include "games/common/ObjectSwitch.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"

namespace olderrowing {

void BGDRPlayerTXBoWen::Update() {
    if (!BGDRGlobal::gameStart)
        return;
    const auto* own = GetComponent<BGDRPlayerControl>();
    const auto* remote = GetComponent<BGDRNetPlayerControl>();
    if (own && own->enabled())
        id = own->animationID;
    else if (remote && remote->enabled())
        id = remote->animationID;
    // With neither component switched on, the id read last is applied again.
    ShowWakes(id);
}

void BGDRPlayerTXBoWen::ShowWakes(int animationId) {
    if (animationId < 0)
        return;
    // The ranges do not overlap, so at most one wake shows: 3 gives the slow one, 4 the fast one.
    gamekit::SetActive(man, animationId >= 1 && animationId <= 3);
    gamekit::SetActive(kuai, animationId >= 4);
}

}  // namespace olderrowing
