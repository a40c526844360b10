#pragma once
// Walks its object along the navigation mesh to a destination: the path is planned by Detour in
// the frame after SetDestination (pathPending until then), and the agent accelerates up to speed,
// slows down at the end and turns its heading towards where it goes at angularSpeed (its pitch
// and roll are left as they are). It moves once per frame, after the updates. Writing the
// object's position puts the agent there, and it goes on to its destination from there.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class NavWorld;
}

class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;

    // False, with a warning, when there is no mesh under the agent or near the destination.
    bool SetDestination(const Vector3& target);
    [[nodiscard]] Vector3 destination() const { return destination_; }

    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed);
    [[nodiscard]] float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // Degrees per second.
    [[nodiscard]] float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    // The agent stops this far from its destination.
    [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

    // Along the path; 0 once arrived, infinite while no path is known.
    [[nodiscard]] float remainingDistance() const;
    [[nodiscard]] bool pathPending() const;
    // A stopped agent slows to a halt and keeps its destination; clearing it walks on.
    [[nodiscard]] bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);
    // Puts the agent at the point of the mesh nearest the position, without a destination.
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::NavWorld;

    Vector3 destination_;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool isStopped_ = false;
    // --- kept by the navigation world ---
    int crowdIndex_ = -1;
    int meshGeneration_ = 0;
    bool hasDestination_ = false;
    bool requested_ = false;  // the destination was handed to the crowd
    bool arrived_ = false;
    float remaining_ = 0;
    Vector3 writtenPosition_;  // where the agent last put its object
};

}  // namespace engine
