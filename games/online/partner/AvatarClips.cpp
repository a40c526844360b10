/*
 * Maps animation ids to clip names and playback speeds through fixed tables, one for each kind of
 * avatar, and does the arithmetic that splits an id into its speed band and direction. The
 * position in a table is the id, so inserting or reordering an entry changes what the ids after it
 * play.
 */
#include "games/online/partner/AvatarClips.h"

#include <array>

namespace partner {
namespace {

// Within a band the order here is double, right, left, whereas the cyclist's table has the left
// clip before the right one.
constexpr std::array<Clip, 10> kBoat{{{"stand", 1},
                                      {"double_slow", 1},
                                      {"right_slow", 1},
                                      {"left_slow", 1},
                                      {"double_middle", 1},
                                      {"right_middle", 1},
                                      {"left_middle", 1},
                                      {"double_fast", 1},
                                      {"right_fast", 1},
                                      {"left_fast", 1}}};
// The runner has no turning clips, so each band repeats one entry three times; the fast band is
// the run clip at 1.5 times the speed.
constexpr std::array<Clip, 10> kRunner{{{"stand", 1},
                                        {"walk", 1},
                                        {"walk", 1},
                                        {"walk", 1},
                                        {"run", 1},
                                        {"run", 1},
                                        {"run", 1},
                                        {"run", 1.5f},
                                        {"run", 1.5f},
                                        {"run", 1.5f}}};
constexpr std::array<Clip, 12> kRemoteCyclist{{{"stand", 1},
                                               {"move", 1},
                                               {"move_left", 1},
                                               {"move_right", 1},
                                               {"move", 1.5f},
                                               {"move_left", 1.5f},
                                               {"move_right", 1.5f},
                                               {"fast_move", 2},
                                               {"fast_move_left", 2},
                                               {"fast_move_right", 2},
                                               {"tumble", 1},
                                               {"qishen", 1}}};
constexpr std::array<Clip, 5> kRing{
    {{"Idle", 1}, {"manzou", 1}, {"kuaizou", 1}, {"manpao", 1}, {"kuaipao", 1}}};

// Checks both ends of the range, so a negative or too large id yields no clip instead of reading
// outside the table.
template <std::size_t N>
std::optional<Clip> At(const std::array<Clip, N>& table, int id) {
    if (id < 0 || id >= static_cast<int>(N))
        return std::nullopt;
    return table[static_cast<std::size_t>(id)];
}

}  // namespace

std::optional<Clip> BoatClip(int id) {
    return At(kBoat, id);
}

std::optional<Clip> RunnerClip(int id) {
    return At(kRunner, id);
}

std::optional<Clip> RemoteCyclistClip(int id) {
    return At(kRemoteCyclist, id);
}

Clip RingClip(int id) {
    return At(kRing, id).value_or(kRing[0]);
}

std::optional<std::int16_t> BaseState(int id) {
    if (id < 0 || id > 9)
        return std::nullopt;
    // Zero needs its own case: integer division rounds -1 / 3 to 0, and the formula below would
    // answer 1.
    if (id == 0)
        return 0;
    // Division drops the direction within the band: id 6 gives 5 / 3 = 1, then 1 * 3 + 1 = 4.
    return static_cast<std::int16_t>((id - 1) / 3 * 3 + 1);
}

// The first id of each band goes straight: for 7, 6 % 3 is 0, while 8 and 9 leave 1 and 2.
bool IsTurning(int id) {
    return id >= 1 && id <= 9 && (id - 1) % 3 != 0;
}

}  // namespace partner
