#pragma once
// The player's own boat: while the race runs it moves at the rowing machine's speed (or, without a
// machine, at the speed level of the number keys 0 to 6 pressed last), steers towards the current
// node of its course and counts its metres; it rows with the animation of its speed level. The
// course is a loop of nodes, the children of `path` named `pathName` + " (" + i + ")"; entering a
// trigger zone tagged `nodeTag` moves on to the next node.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "games/rooms/common/BGDRBoatPlayer.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class PlayerControl : public BGDRBoatPlayer {
public:
    float currentTime = 0;
    float lastTime = 0;
    engine::Ref<engine::Transform> path;
    engine::Ref<engine::Transform> curNode;
    std::string pathName;
    int index = 0;
    std::string nodeTag;

    void InitPlayer() override;
    void ControlMethod() override;
    // Turns towards the current node by at most rotateSpeed.y degrees a second, level.
    void RotateTo();
    void SetRotateDirection() {}
    // Adds the race's calories every 0.5 s of race time; nothing calls it.
    void CalculateCalorie();

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    [[nodiscard]] engine::Transform* Node(int number) const;
};

}  // namespace rooms
