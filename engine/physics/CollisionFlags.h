#pragma once
// Where a character controller touched something during its last move.

namespace engine {

enum class CollisionFlags : unsigned {
    None = 0,
    Sides = 1,  // a wall, or a slope too steep to walk
    Above = 2,  // a ceiling, while moving up
    Below = 4,  // walkable ground
};

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
// True when flags holds every bit of flag.
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) == flag;
}

}  // namespace engine
