#pragma once
// The 3D part of a shark escape's game scene, drawn by the front end as wire frames: the course
// (its path nodes as gates, the finish, the shore), the user's boat with its rower, wakes and the
// node the shark chases, the shark with its catch zone, the follow camera, the small map's camera
// (with the markers only it sees) and the scene's music.

#include "engine/core/GameObject.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSSharkControl.h"
#include "games/solo/shark/SharkCourse.h"

namespace shark {

struct SharkWorld {
    static constexpr const char* kPathName = "Path";
    static constexpr const char* kNodeTag = "PathNode";
    static constexpr const char* kMusic = "bs_bgm";

    BSBoatControl* boat = nullptr;
    BSSharkControl* shark = nullptr;
    engine::GameObject* smallCamera = nullptr;  // hidden until the opening ends
    engine::GameObject* audios = nullptr;       // hidden until the opening ends

    // Builds the world of the course; the shark's warning is wired by the caller.
    static SharkWorld Build(const SharkCourse& course);
};

}  // namespace shark
