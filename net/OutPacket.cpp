#include "net/OutPacket.h"

namespace net {

void OutPacket::Append(std::int32_t /*value*/) {}

}  // namespace net
