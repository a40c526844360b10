/*
 * Builds the client's messages for the partner world as finished byte buffers. Each method starts
 * a MessageBuilder with its command code, appends its fields and takes the bytes out at the end.
 * Nothing is kept between calls, so the methods need no order among themselves, but the order of
 * the chained calls is the layout of the message.
 */
#include "games/online/partner/PartnerRequests.h"

#include "games/online/partner/PartnerCommand.h"
#include "net/MessageBuilder.h"

namespace partner {

using net::MessageBuilder;

net::Bytes PartnerRequests::HeartPacket() {
    return MessageBuilder(Code(E_TYPE::EPT_HEARTPACKET)).Take();
}

net::Bytes PartnerRequests::InGame() {
    return MessageBuilder(Code(E_TYPE::EPT_INGAME)).Take();
}

net::Bytes PartnerRequests::QuitGame() {
    return MessageBuilder(Code(E_TYPE::EPT_QUITGAME)).Take();
}

net::Bytes PartnerRequests::UserList(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     std::string_view username, std::int16_t animation, std::int16_t model,
                                     std::int32_t userid) {
    // The command's 4 bytes, 12 of position, 16 of rotation, 4 + n of text and 2 + 2 + 4 of
    // numbers make the 44 + n bytes given in the header.
    return MessageBuilder(Code(E_TYPE::EPT_USERLIST))
        .Position(position)
        .Rotation(rotation)
        .Text(username)
        .Short(animation)
        .Short(model)
        .Int(userid)
        .Take();
}

net::Bytes PartnerRequests::Position(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     std::int16_t animation) {
    return MessageBuilder(Code(E_TYPE::EPT_POSITION))
        .Position(position)
        .Rotation(rotation)
        .Short(animation)
        .Take();
}

net::Bytes PartnerRequests::Message(std::string_view username, std::string_view msg) {
    return MessageBuilder(Code(E_TYPE::EPT_MESSAGE)).Text(username).Text(msg).Take();
}

net::Bytes PartnerRequests::RedPacketsInfo() {
    return MessageBuilder(Code(E_TYPE::EPT_REDPACKETSINFO)).Take();
}

net::Bytes PartnerRequests::GrabRedPacket(std::int32_t id, std::int32_t index) {
    return MessageBuilder(Code(E_TYPE::EPT_GRABREDPACKET)).Int(id).Int(index).Take();
}

}  // namespace partner
