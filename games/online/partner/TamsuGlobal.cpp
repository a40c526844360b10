/*
 * Keeps the two line lists short by passing additions through KeepNewest, and puts the shared
 * state back to its defaults through a reset hook.
 */
#include "games/online/partner/TamsuGlobal.h"

#include "engine/core/Loop.h"

namespace partner {
namespace {

const engine::ResetHook resetTamsuGlobal{&TamsuGlobal::ResetToDefaults};

template <class Line>
void KeepNewest(std::vector<Line>& lines, Line line) {
    lines.push_back(std::move(line));
    // Trims from the front, where the oldest lines are: a sixth line pushes out the first.
    if (lines.size() > TamsuGlobal::kNewestKept)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(TamsuGlobal::kNewestKept));
}

}  // namespace

void TamsuGlobal::AddWinner(HongBaoHuoDe line) {
    KeepNewest(hongbaolist, std::move(line));
}

void TamsuGlobal::AddChatLine(UserMessage line) {
    KeepNewest(umlist, std::move(line));
}

void TamsuGlobal::ResetToDefaults() {
    // These values repeat the header's initialisers, so change both together.
    playerid = 0;
    startPoint = -1;
    model = 3;
    notice.clear();
    hongbaolist.clear();
    redPacketList.clear();
    umlist.clear();
}

}  // namespace partner
