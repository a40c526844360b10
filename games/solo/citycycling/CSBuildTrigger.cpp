/*
 * Gives a city the short key by which CSGameUIControl finds its landmark texts.
 */
#include "games/solo/citycycling/CSBuildTrigger.h"

namespace citycycling {

std::string CSBuildTrigger::CityName(City city) {
    switch (city) {
        case City::BJ:
            return "BJ";
        case City::QD:
            return "QD";
        case City::SC:
            return "SC";
    }
    return "";
}

}  // namespace citycycling
