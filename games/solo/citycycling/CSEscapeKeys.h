#pragma once
// The Escape key (the phone's back key) of the city sightseeing scenes, acting on its release: in
// a city scene back to the select scene (CSBack), in the select scene out to the competition menu
// with the resistance set to 0 (CSExit).

#include <string>

#include "engine/core/Component.h"

namespace citycycling {

class CSBack : public engine::Component {
protected:
    void Update() override;
};

class CSExit : public engine::Component {
public:
    std::string sceneName = "BikeCompetionSelectScene";

protected:
    void Update() override;
};

}  // namespace citycycling
