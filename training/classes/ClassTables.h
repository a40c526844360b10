#pragma once
// The five class programmes that both families ride, by class level: the name (also the name a
// record is saved under), the title sprite, and per segment its end (seconds from the class start,
// cumulative), its target speed (km/h) and its machine resistance level. A segment lasts from the
// end of the one before (0 for the first) to its own end.

#include <array>
#include <string>
#include <vector>

namespace classes {

struct ClassProgramme {
    std::string name;
    std::string titleSprite;
    std::vector<float> speed;
    std::vector<float> time;
    std::vector<int> resistance;
};

class ClassTables {
public:
    static constexpr int kLevels = 5;

    template <class T>
    using ByLevel = std::array<T, kLevels>;

    [[nodiscard]] static const ByLevel<ClassProgramme>& Programmes();
    // One column of the programmes, by level.
    [[nodiscard]] static ByLevel<std::string> Names();
    [[nodiscard]] static ByLevel<std::vector<float>> Speeds();
    [[nodiscard]] static ByLevel<std::vector<float>> Times();
    [[nodiscard]] static ByLevel<std::vector<int>> Resistances();

    ClassTables() = delete;
};

}  // namespace classes
