#pragma once
// The city sightseeing race's buttons: a city button of the select scene (opens its city), the
// select scene's exit button (resistance 0, then the competition menu) and the city scenes' back
// button (back to the select scene through the loading scene).

#include <string>

#include "games/solo/citycycling/CSRyhButtonBase.h"

namespace citycycling {

class CSSelectSceneButton : public CSRyhButtonBase {
public:
    int id = 0;

    void DoOnClick() override;

protected:
    void OnClick() override;
};

class CSExitButton : public CSRyhButtonBase {
public:
    std::string sceneName = "BikeCompetionSelectScene";

    void DoOnClick() override;

protected:
    void OnClick() override;
};

class CSBackButton : public CSRyhButtonBase {
protected:
    void OnClick() override;
};

}  // namespace citycycling
