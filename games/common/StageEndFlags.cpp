#include "games/common/StageEndFlags.h"

#include <algorithm>
#include <vector>

namespace gamekit {
namespace {

// Made on first use, so registrations from other files' static initialisation find it.
std::vector<bool*>& Flags() {
    static std::vector<bool*> flags;
    return flags;
}

}  // namespace

void StageEndFlags::Register(bool& isOver) {
    std::vector<bool*>& flags = Flags();
    if (std::find(flags.begin(), flags.end(), &isOver) == flags.end())
        flags.push_back(&isOver);
}

void StageEndFlags::SetAll() {
    for (bool* isOver : Flags()) *isOver = true;
}

std::size_t StageEndFlags::count() {
    return Flags().size();
}

}  // namespace gamekit
