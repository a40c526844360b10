#pragma once
// The avatar types and the clips of the animation ids that own and remote avatars share: a
// boat's, runner's and ring figure's clip for each id, and the remote cyclist's.
//
// Animation ids: 0 standing; 1 to 9 slow, middle, fast, each straight, left, right; 10 tumbling,
// 11 getting up.

#include <cstdint>
#include <optional>
#include <string>

namespace partner {

enum class PlayerType : int { Bike = 0, Boat = 1, Run = 2, Ring = 3 };

inline constexpr int kPlayerTypes = 4;

struct Clip {
    const char* name = "stand";
    float speed = 1;
};

// The clips by id; none for an id the type has no clip for.
[[nodiscard]] std::optional<Clip> BoatClip(int id);
[[nodiscard]] std::optional<Clip> RunnerClip(int id);
[[nodiscard]] std::optional<Clip> RemoteCyclistClip(int id);
// The ring figure has a clip for every id ("Idle" for the ids without one of their own).
[[nodiscard]] Clip RingClip(int id);

// The base state of an id: 0, 1, 4 and 7 themselves, a turning id the straight id of its band;
// none for the others.
[[nodiscard]] std::optional<std::int16_t> BaseState(int id);
[[nodiscard]] bool IsTurning(int id);

}  // namespace partner
