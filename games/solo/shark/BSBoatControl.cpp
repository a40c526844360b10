/*
 * Ends the game as won; start false with over true is what the shark reads as ended.
 */
#include "games/solo/shark/BSBoatControl.h"

#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {

void BSBoatControl::Finish() {
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
    BSGlobal::isWin = true;
}

}  // namespace shark
