#pragma once
// A rider of the scenic ride as the server reports it, and the rider-list entry that the client
// keeps of it.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace scenic {

// One rider record of the wire: 56 bytes and the name's bytes.
struct SCRiderRecord {
    std::int32_t userid = 0;
    std::string username;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    std::int32_t animationid = 0;
    std::int32_t model = 0;
    float distance = 0;  // metres ridden in this ride
    float power = 0;     // watts
    std::int32_t like = 0;
};

struct SCClientData {
    struct UserData : SCRiderRecord {
        // The scene object that shows a remote rider; none for the own entry and before it is made.
        engine::Ref<engine::GameObject> playerObj;
        std::int32_t lastanimationid = 0;  // the animation id last handed to that object
    };
};

}  // namespace scenic
