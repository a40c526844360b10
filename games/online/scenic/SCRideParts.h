#pragma once
// What the ride's builders hand each other: the controllers that the world and the screen wire.

#include "engine/core/GameObject.h"

namespace scenic {

class SCCameraFollow;
class SCGameControl;
class SCGameClient;
class SCGameUIControl;

struct SCRideParts {
    SCGameControl* game = nullptr;
    SCGameClient* client = nullptr;
    SCGameUIControl* screen = nullptr;
    SCCameraFollow* camera = nullptr;
    engine::GameObject* player = nullptr;
};

}  // namespace scenic
