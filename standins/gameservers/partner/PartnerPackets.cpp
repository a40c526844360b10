/*
 * Runs the red packets as one live batch at a time, driven by the seconds given to Advance.
 * StartBatch replaces the whole batch, and Grab and AnyFree work on that batch alone. Batch id 0
 * means that none has started.
 */
#include "standins/gameservers/partner/PartnerPackets.h"

#include <cmath>

#include "games/online/partner/PartnerWorldTables.h"

namespace partnerserver {

PartnerPackets::PartnerPackets(PacketOptions options, std::uint32_t seed)
    : options_(options), random_(seed) {}

PartnerPackets::Step PartnerPackets::Advance(float seconds) {
    Step step;
    if (batchId_ == 0) {
        StartBatch();
        step.started = true;
        return step;
    }
    elapsed_ += seconds;
    // Time beyond the interval is dropped with the reset in StartBatch: at an interval of 60, a
    // step of 130 seconds still starts one batch.
    if (elapsed_ >= options_.interval) {
        step.ended = true;
        StartBatch();
        step.started = true;
    }
    return step;
}

void PartnerPackets::StartBatch() {
    ++batchId_;
    elapsed_ = 0;
    packets_.clear();
    std::uniform_int_distribution<std::int32_t> cents(kLeastCents, kMostCents);
    std::uniform_int_distribution<std::int32_t> group(
        1, static_cast<std::int32_t>(partner::world::kRedPacketPoints.size()));
    for (int i = 0; i < options_.packets; ++i) {
        RedPacket packet;
        packet.id = batchId_;
        packet.index = i;
        packet.cents = cents(random_);
        packet.type = group(random_);
        // Groups count from 1 but the table from 0. A group of 4 points gives positions 0 to 3.
        const int points = partner::world::kRedPacketPoints[static_cast<std::size_t>(packet.type - 1)];
        packet.position = std::uniform_int_distribution<std::int32_t>(0, points - 1)(random_);
        packets_.push_back(packet);
    }
}

bool PartnerPackets::Grab(std::int32_t id, std::int32_t index) {
    // Before batch 1 an id of 0 matches, but the empty list still refuses it.
    if (id != batchId_ || index < 0 || static_cast<std::size_t>(index) >= packets_.size())
        return false;
    RedPacket& packet = packets_[static_cast<std::size_t>(index)];
    if (packet.isgrab == 1)
        return false;
    packet.isgrab = 1;
    return true;
}

std::optional<std::int32_t> PartnerPackets::AnyFree() {
    std::vector<std::int32_t> free;
    for (const RedPacket& packet : packets_)
        if (packet.isgrab != 1)
            free.push_back(packet.index);
    // Must come before the draw, because size() - 1 would wrap around on an empty list.
    if (free.empty())
        return std::nullopt;
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random_)];
}

std::int32_t PartnerPackets::countdown() const {
    return static_cast<std::int32_t>(std::ceil(std::max(0.0f, options_.interval - elapsed_)));
}

}  // namespace partnerserver
