#pragma once
// The stand-in server's red packets: a batch of packets every `interval` seconds over the world's
// placement points, each packet with 1 to 500 cents, taken by the first valid grab. Batch ids are
// numbered from 1 and every record of a batch carries its batch's id. A batch lasts until the
// next one starts; its end is announced before the next batch.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "standins/gameservers/partner/PartnerWire.h"

namespace partnerserver {

struct PacketOptions {
    static constexpr int kMaxPackets = 100;

    float interval = 60;  // seconds
    int packets = 5;
};

class PartnerPackets {
public:
    static constexpr std::int32_t kLeastCents = 1;
    static constexpr std::int32_t kMostCents = 500;

    struct Step {
        bool ended = false;    // the batch before ran out (1011)
        bool started = false;  // a new batch is out (1007)
    };

    PartnerPackets(PacketOptions options, std::uint32_t seed);

    // The first call starts batch 1.
    [[nodiscard]] Step Advance(float seconds);
    // Marks the packet taken when the grab names a packet of the live batch that nobody took yet.
    [[nodiscard]] bool Grab(std::int32_t id, std::int32_t index);
    // The index of a packet still free, drawn at random; none when all are taken.
    [[nodiscard]] std::optional<std::int32_t> AnyFree();

    [[nodiscard]] const std::vector<RedPacket>& packets() const { return packets_; }
    [[nodiscard]] std::int32_t batchId() const { return batchId_; }
    // Whole seconds to the batch's end, rounded up.
    [[nodiscard]] std::int32_t countdown() const;

private:
    void StartBatch();

    PacketOptions options_;
    std::mt19937 random_;
    std::vector<RedPacket> packets_;
    std::int32_t batchId_ = 0;
    float elapsed_ = 0;  // seconds into the batch
};

}  // namespace partnerserver
