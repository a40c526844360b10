#pragma once
// A rider of the city sightseeing race, the base of the user's rider (CSPlayerControl) and of the
// computer riders (CSAIPlayerControl). It moves on its character controller along its forward
// direction with gravity, pitches until both wheel sensors (or neither) touch the road so that it
// follows slopes, counts its race distance from its speed alone (never past the finish), and picks
// its clip from its speed.
//
// Every frame: while the race runs, the subclass's steps (RideStep); then, whatever the state, a
// rider that has arrived stands, and the clip follows. A rider that has arrived, and every rider
// once the race is over, stands where it is.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/ui/TextMesh.h"

namespace citycycling {

class CSBikePlayer : public engine::Component {
public:
    // The clips by speed: (speed km/h) -> id 0 to 6, clip name and playback speed.
    struct Clip {
        int id;
        const char* name;
        float speed;
    };

    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::Animation> myAnimation;
    int animationID = 0;
    float animationSpeed = 1;
    engine::Ref<engine::CharacterController> cc;
    engine::CollisionFlags collisionflags = engine::CollisionFlags::None;
    float gravity = 10;
    float baseSpeed = 1;
    float moveSpeed = 0;
    float maxSpeed = 0;
    engine::Vector3 acceleration;
    float currentSpeed = 0;
    int rotateDirection = 0;
    engine::Vector3 rotateSpeed{20, 40, 0};
    bool wheelFrontOnFloor = false;
    bool wheelBackOnFloor = false;
    bool isCanControl = true;
    bool isTerminal = false;
    std::string playername;
    float distance = 0;
    float sportstime = 0;

    virtual void InitPlayer();
    virtual void ControlMethod() {}
    virtual void CalculateDistance();
    virtual void ArriveTerminal();

    void UpdatePosition();
    void UpdateRotation();
    void BikeAnimation();
    void CrossFadeAnimation(const std::string& clip, float speed);

    // The clip of a speed, as BikeAnimation picks it for a rider under control.
    [[nodiscard]] static Clip ClipOfSpeed(float speedKmh);
    // The speed a rider moves at: the speed times baseSpeed, or maxSpeed where that is set and lower.
    [[nodiscard]] float MoveSpeedOf(float speedKmh) const;

protected:
    void Start() override { InitPlayer(); }
    void Update() override;
    // The subclass's steps of a frame while the race runs.
    virtual void RideStep() = 0;
    // Shows the display name on the name text, if there is one.
    void ShowName() const;
};

}  // namespace citycycling
