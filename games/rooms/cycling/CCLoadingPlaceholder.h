#pragma once
// "CCLoadingScene" until the race is built: it stands where the race would load, and its button
// or Escape leave the race's room (as the race's quit does) and go back to the hall.

#include "engine/core/Component.h"

namespace cyclingrooms {

class CCLoadingPlaceholder : public engine::Component {
public:
    void BackToHall();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;
};

}  // namespace cyclingrooms
