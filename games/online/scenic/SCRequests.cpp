/*
 * Turns a request's arguments into finished bytes: a MessageBuilder opens with the command code,
 * takes the fields in the order of the calls, and Take hands out the result. No state is kept
 * between calls. The order and type of the fields are the wire format, so a change here needs the
 * same change on the reading side.
 */
#include "games/online/scenic/SCRequests.h"

#include "games/online/scenic/SCProtocolCommand.h"
#include "net/MessageBuilder.h"

namespace scenic {

using C = SCProtocolCommand;
using net::MessageBuilder;

net::Bytes SCRequests::HeartPacket() {
    return MessageBuilder(C::EPT_HEARTPACKET).Take();
}

net::Bytes SCRequests::Connect(std::int32_t userid, std::string_view username, std::int32_t sceneid) {
    return MessageBuilder(C::EPT_CONNECT).Int(userid).Text(username).Int(sceneid).Take();
}

net::Bytes SCRequests::Disconnect() {
    return MessageBuilder(C::EPT_DISCONNECT).Take();
}

net::Bytes SCRequests::GetOnlineuser(std::int32_t sceneid) {
    return MessageBuilder(C::EPT_ONLINEUSER).Int(sceneid).Take();
}

net::Bytes SCRequests::InGame(std::int32_t sceneid) {
    return MessageBuilder(C::EPT_INGAME).Int(sceneid).Take();
}

net::Bytes SCRequests::OutGame() {
    return MessageBuilder(C::EPT_OUTGAME).Take();
}

net::Bytes SCRequests::GameStart(const engine::Vector3& pos, const engine::Quaternion& ros,
                                 std::int32_t animationid, std::int32_t model, float distance, float power) {
    // The model goes out only here; GameData leaves it out, so there the distance follows the
    // animation directly.
    return MessageBuilder(C::EPT_GAMESTART)
        .Position(pos)
        .Rotation(ros)
        .Int(animationid)
        .Int(model)
        .Float(distance)
        .Float(power)
        .Take();
}

net::Bytes SCRequests::GameData(const engine::Vector3& pos, const engine::Quaternion& ros,
                                std::int32_t animationid, float distance, float power) {
    return MessageBuilder(C::EPT_GAMEDATA)
        .Position(pos)
        .Rotation(ros)
        .Int(animationid)
        .Float(distance)
        .Float(power)
        .Take();
}

net::Bytes SCRequests::GetPlayerData() {
    return MessageBuilder(C::EPT_PLAYERDATA).Take();
}

net::Bytes SCRequests::Message(std::string_view username, std::string_view msg) {
    // The name comes before the text; both are strings, so a swap would compile unnoticed.
    return MessageBuilder(C::EPT_MESSAGE).Text(username).Text(msg).Take();
}

net::Bytes SCRequests::Like(std::int32_t userid) {
    return MessageBuilder(C::EPT_LIKE).Int(userid).Take();
}

}  // namespace scenic
