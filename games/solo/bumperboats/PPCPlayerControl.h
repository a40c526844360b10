#pragma once
// The user's bumper boat: while the match runs the rowing machine's up key turns it left and its
// down key right (up wins when both are held) at `rotateSpeed` degrees a second, and the machine's
// speed pushes it forward. Its rams count the combo: every fifth in a row plays "ContinueHit" and
// shows the great effect; being rammed starts the count again. It is never dropped back in.

#include "games/solo/bumperboats/PPCBasePlayer.h"

namespace bumperboats {

class PPCPlayerControl : public PPCBasePlayer {
public:
    static constexpr int kComboLength = 4;

    int rotateDir = 0;  // −1 left, 0 straight, +1 right

    void PlayerRotate() override;
    void PlayerMove() override;

protected:
    void Update() override;
    void OnRam() override;
    void OnRammed() override;
};

}  // namespace bumperboats
