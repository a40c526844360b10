#pragma once
// A chest heart-rate band. One nearby band connects when the plug-in's band dialog is shown.

#include <cstdint>

namespace standins {

struct SimHeartRateBand {
    bool nearby = false;
    bool connected = false;
    std::int32_t bpm = 0;
    bool prepared = false;  // the application initialised the band link
};

}  // namespace standins
