#pragma once
// The component `hongbao` of a shown red packet: which record of the batch it shows. The own
// avatar sends these two fields when it touches the packet.

#include <cstdint>

#include "engine/core/Component.h"

namespace partner {

class hongbao : public engine::Component {
public:
    std::int32_t index = 0;
    std::int32_t id = 0;
};

}  // namespace partner
