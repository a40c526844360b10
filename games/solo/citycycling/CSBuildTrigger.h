#pragma once
// A landmark's trigger zone (tagged "Building"): the city whose landmark texts it names and its
// position in that city's lists.

#include <string>

#include "engine/core/Component.h"

namespace citycycling {

class CSBuildTrigger : public engine::Component {
public:
    enum class City { BJ = 0, QD = 1, SC = 2 };

    City city = City::BJ;
    int index = 0;

    // "BJ", "QD" or "SC".
    [[nodiscard]] static std::string CityName(City city);
};

}  // namespace citycycling
