#pragma once
// The power estimate of the classes: a force per machine resistance level, times the speed. The
// classes keep a force table of their own, which differs from the device link's on purpose (a
// level outside 1 to 20, the 0 of a machine that is not connected among them, counts as force 1).

namespace classes {

class ClassPowerTable {
public:
    [[nodiscard]] static float ForceOfLevel(int level);
    // Watts from the force and the machine speed in km/h.
    [[nodiscard]] static float Power(float force, float speedKmh);

    ClassPowerTable() = delete;
};

}  // namespace classes
