#pragma once
// The head-up display of a city scene on the 1920 × 1080 landscape canvas: the figures along the
// top (speed, race distance, clock, heart rate with its blinking heart, rank), the progress bar to
// the finish, the live rank rows on the left, the landmark panel on the right (hidden until a
// landmark opens it, and 60 s after the latest), the back button and the end table.

#include "engine/core/Transform.h"
#include "games/solo/citycycling/CSGameUIControl.h"

namespace citycycling {

struct CityHud {
    static constexpr int kRows = 4;

    // Builds the display under the canvas and its controller, with every reference set.
    static CSGameUIControl& Build(engine::Transform& ui, const char* cityTitle);
};

}  // namespace citycycling
