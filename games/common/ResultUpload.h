#pragma once
// The statistics upload that ends a workout from its result panel: started as a routine of the
// panel's component, so hiding the panel ends the wait for the reply (a request already sent still
// completes). A run uploads at most once however often its panel is shown, and a workout without
// distance (the machine never moved) uploads nothing.

#include "engine/core/Component.h"

namespace gamekit {

class ResultUpload {
public:
    // Starts the upload unless this run has uploaded already or has no distance; true when started.
    static bool StartOnce(engine::Component& panel);

    ResultUpload() = delete;
};

}  // namespace gamekit
