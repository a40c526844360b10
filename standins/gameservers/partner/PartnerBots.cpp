/*
 * Walks simulated users around closed loops of corner points and keeps one avatar per user at the
 * matching spot. The constructor fills riders_ and avatars_ in step, so one index names the same
 * user in both. Advance moves the distance stored in a rider, and Place turns that distance into
 * position and heading.
 */
#include "standins/gameservers/partner/PartnerBots.h"

#include <cmath>

#include "games/online/partner/PartnerWorldTables.h"

namespace partnerserver {
namespace {

namespace world = partner::world;

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr std::array<const char*, 3> kNames{"骑行伙伴", "划船伙伴", "跑步伙伴"};

// The modulo joins the last corner back to the first, so the closing edge counts too.
float LoopLength(const world::Loop& loop) {
    float length = 0;
    for (std::size_t i = 0; i < loop.corners.size(); ++i) {
        const world::Point& a = loop.corners[i];
        const world::Point& b = loop.corners[(i + 1) % loop.corners.size()];
        length += std::hypot(b.x - a.x, b.z - a.z);
    }
    return length;
}

}  // namespace

PartnerBots::PartnerBots(int count, std::int32_t& nextPlayerId) {
    for (int i = 0; i < count; ++i) {
        const std::size_t loop = static_cast<std::size_t>(i) % world::kLoops.size();
        // With three loops, users 0, 3 and 6 share loop 0 with laps 0, 1 and 2.
        const int lap = i / static_cast<int>(world::kLoops.size());
        Avatar avatar;
        avatar.playerId = nextPlayerId++;
        avatar.username = std::string(kNames[loop]) + std::to_string(i + 1);
        avatar.animation = world::kLoops[loop].animation;
        avatar.model = world::kLoops[loop].model;
        // Users of one loop start apart, a third of the loop from each other.
        riders_.push_back({loop, LoopLength(world::kLoops[loop]) * static_cast<float>(lap) / 3.0f});
        avatars_.push_back(avatar);
        Place(avatars_.size() - 1);
    }
}

void PartnerBots::Advance(float seconds) {
    for (std::size_t i = 0; i < riders_.size(); ++i) {
        Rider& rider = riders_[i];
        const world::Loop& loop = world::kLoops[rider.loop];
        // Wrapping keeps the distance below one lap: on a loop of 100, 98 plus a step of 5 becomes
        // 3. The loop needs a length above zero, since fmod by zero gives NaN.
        rider.travelled = std::fmod(rider.travelled + loop.speed * seconds, LoopLength(loop));
        Place(i);
    }
}

void PartnerBots::Place(std::size_t index) {
    const Rider& rider = riders_[index];
    const world::Loop& loop = world::kLoops[rider.loop];
    float left = rider.travelled;
    for (std::size_t i = 0; i < loop.corners.size(); ++i) {
        const world::Point& a = loop.corners[i];
        const world::Point& b = loop.corners[(i + 1) % loop.corners.size()];
        const float length = std::hypot(b.x - a.x, b.z - a.z);
        // The last edge takes whatever is left, so rounding cannot run past the corners without
        // placing the user.
        if (left > length && i + 1 < loop.corners.size()) {
            left -= length;
            continue;
        }
        const float share = length > 0 ? std::min(left / length, 1.0f) : 0;
        const float x = a.x + (b.x - a.x) * share;
        const float z = a.z + (b.z - a.z) * share;
        const float y = loop.onWater ? world::kWaterLevel : world::GroundHeight(x, z);
        Avatar& avatar = avatars_[index];
        avatar.position = {x, y, z};
        // The arguments are x before z, so yaw is 0 along +z and 90 along +x.
        avatar.rotation =
            engine::Quaternion::Euler(0, std::atan2(b.x - a.x, b.z - a.z) * kDegreesPerRadian, 0);
        return;
    }
}

}  // namespace partnerserver
