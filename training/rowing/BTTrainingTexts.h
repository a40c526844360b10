#pragma once
// The two texts that rowing target training keeps on the back end, written character by character
// and read back:
// - the plan text of a self-made plan: a JSON array of a work element and a relax element per group,
//   [{"type":"time","value":5},{"type":"relax","value":1},...], always ending with a relax;
// - the record text of a run: a JSON array of one object per finished group,
//   [{"time":600,"distance":2012.4,"calories":35,"speed":3.354},...], "[]" with none.
// No blank or line break anywhere; floats in the shortest decimal form of a 32-bit float (250.5, 12).
//
// The readers take texts from the back end: a text that is not what they expect (no JSON array,
// an element that is no object with the keys above) reads as empty, with a log line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "training/rowing/BTGlobal.h"

namespace rowing {

class BTTrainingTexts {
public:
    enum PlanType : std::int32_t { Time = 0, Distance = 1 };

    // `groups` work groups of `value` minutes (Time) or metres (Distance), each followed by
    // `relax` minutes of relax.
    [[nodiscard]] static std::string PlanText(std::int32_t type, std::int32_t value, std::int32_t relax,
                                              std::int32_t groups);
    // The steps a stored plan runs: every element but the last, whose relax the run leaves out, so
    // a plan of G groups runs 2 × G − 1 steps.
    [[nodiscard]] static std::vector<BTGlobal::Target> ReadPlan(std::string_view text);

    [[nodiscard]] static std::string RecordText(const std::vector<BTGlobal::SportData>& groups);
    [[nodiscard]] static std::vector<BTGlobal::SportData> ReadRecord(std::string_view text);

    BTTrainingTexts() = delete;
};

}  // namespace rowing
