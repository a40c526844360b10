/*
 * Turns the fields that follow a command code into one typed ServerMessage, and a message back
 * into its code. ReadServerMessage has the code read first and passes it to DecodeServerMessage,
 * which picks the reader for that code. The readers all advance the same FieldReader, so each has
 * to take its fields in wire order. Errors are not checked field by field: the state of the
 * FieldReader is asked once at the end, and a failure there discards the whole message.
 */
#include "games/online/partner/PartnerDecoder.h"

#include "games/online/partner/PartnerCommand.h"
#include "net/CommandTable.h"

namespace partner {
namespace {

using net::FieldReader;

// Each field is a statement of its own because the order of the calls is the order in which the
// bytes are taken.
AvatarRecord ReadAvatar(FieldReader& in) {
    AvatarRecord user;
    in.Wrapped(kMaxBodyBytes, [&user](FieldReader& body) {
        user.playerId = body.Int();
        user.username = body.Text();
        user.position = body.Position();
        user.rotation = body.Rotation();
        user.animation = body.Short();
        user.model = body.Short();
        user.userid = body.Int();
    });
    return user;
}

// Shorter than the avatar body: there is no name after the player id and no user id at the end.
PoseRecord ReadPose(FieldReader& in) {
    PoseRecord pose;
    in.Wrapped(kMaxBodyBytes, [&pose](FieldReader& body) {
        pose.playerId = body.Int();
        pose.position = body.Position();
        pose.rotation = body.Rotation();
        pose.animation = body.Short();
        pose.model = body.Short();
    });
    return pose;
}

// Read bare, without a wrapper, because the packets of a batch lie back to back in one body. Five
// ints of 4 bytes and one short of 2 make the 22 bytes of kRedPacketBytes.
RedPacket ReadRedPacket(FieldReader& in) {
    RedPacket packet;
    packet.id = in.Int();
    packet.index = in.Int();
    // The cast comes before the division so that the cents survive: 150 becomes 1.5, where an
    // integer division would give 1.
    packet.money = static_cast<float>(in.Int()) / 100.0f;
    packet.position = in.Int();
    packet.isgrab = in.Short();
    packet.type = in.Int();
    return packet;
}

received::RedPacketsInfo ReadRedPackets(FieldReader& in) {
    received::RedPacketsInfo info;
    info.countdown = in.Int();
    // The count stands before the wrapped body, so it is taken first and handed into the lambda.
    // With a count of 3 the body has to be 66 bytes long.
    const std::int32_t count = in.Count();
    in.Wrapped(kMaxBodyBytes,
               [&info, count](FieldReader& body) { info.packets = body.Entries(count, &ReadRedPacket); });
    return info;
}

received::Message ReadMessage(FieldReader& in) {
    received::Message message;
    in.Wrapped(kMaxBodyBytes, [&message](FieldReader& body) {
        message.line.username = body.Text();
        message.line.message = body.Text();
    });
    return message;
}

received::GrabSuccess ReadGrabSuccess(FieldReader& in) {
    received::GrabSuccess grab;
    grab.index = in.Int();
    grab.playerId = in.Int();
    grab.username = in.Text();
    return grab;
}

}  // namespace

std::optional<ServerMessage> DecodeServerMessage(std::int32_t code, FieldReader& fields) {
    std::optional<ServerMessage> message;
    // E_TYPE has a fixed underlying type, so casting a number without an enumerator is well
    // defined and ends in the default case.
    switch (static_cast<E_TYPE>(code)) {
        case E_TYPE::EPT_HEARTPACKET:
        case E_TYPE::EPT_USERLIST:
        case E_TYPE::EPT_GRABREDPACKETFAIL:
            // The three codes share one type and none of their fields is read, so the code is kept
            // to tell them apart.
            message = received::Logged{code};
            break;
        case E_TYPE::EPT_PLAYERID:
            message = received::PlayerId{fields.Int()};
            break;
        case E_TYPE::EPT_INGAME:
            message = received::StartPoint{fields.Int()};
            break;
        case E_TYPE::EPT_QUITGAME:
            message = received::QuitGame{fields.Int()};
            break;
        case E_TYPE::EPT_ADDUSER:
            message = received::AddUser{ReadAvatar(fields)};
            break;
        case E_TYPE::EPT_POSITION:
            message = received::Position{ReadPose(fields)};
            break;
        case E_TYPE::EPT_MESSAGE:
            message = ReadMessage(fields);
            break;
        case E_TYPE::EPT_REDPACKETSINFO:
            message = ReadRedPackets(fields);
            break;
        case E_TYPE::EPT_GRABREDPACKETSUCCESS:
            message = ReadGrabSuccess(fields);
            break;
        case E_TYPE::EPT_REDPACKETSTIMEUP:
            message = received::TimeUp{};
            break;
        case E_TYPE::EPT_OTHERLOGIN:
            message = received::OtherLogin{};
            break;
        case E_TYPE::EPT_NOTICE:
            message = received::Notice{fields.ShortText()};
            break;
        default:  // 1008 and any other code: no known body
            message = received::Unknown{code};
            break;
    }
    // A reader that failed midway leaves a partly filled record, which must not get out. An empty
    // result therefore means broken framing; an unknown code alone still yields a message.
    if (!fields.ok())
        return std::nullopt;
    return message;
}

// The visitor has no generic overload, so a type added to ServerMessage does not compile until it
// gets a code here. Logged and Unknown stand for several codes and return the one they carry.
std::int32_t CodeOf(const ServerMessage& message) {
    struct Codes {
        std::int32_t operator()(const received::Logged& m) const { return m.code; }
        std::int32_t operator()(const received::PlayerId&) const { return Code(E_TYPE::EPT_PLAYERID); }
        std::int32_t operator()(const received::StartPoint&) const { return Code(E_TYPE::EPT_INGAME); }
        std::int32_t operator()(const received::QuitGame&) const { return Code(E_TYPE::EPT_QUITGAME); }
        std::int32_t operator()(const received::AddUser&) const { return Code(E_TYPE::EPT_ADDUSER); }
        std::int32_t operator()(const received::Position&) const { return Code(E_TYPE::EPT_POSITION); }
        std::int32_t operator()(const received::Message&) const { return Code(E_TYPE::EPT_MESSAGE); }
        std::int32_t operator()(const received::RedPacketsInfo&) const {
            return Code(E_TYPE::EPT_REDPACKETSINFO);
        }
        std::int32_t operator()(const received::GrabSuccess&) const {
            return Code(E_TYPE::EPT_GRABREDPACKETSUCCESS);
        }
        std::int32_t operator()(const received::TimeUp&) const { return Code(E_TYPE::EPT_REDPACKETSTIMEUP); }
        std::int32_t operator()(const received::OtherLogin&) const { return Code(E_TYPE::EPT_OTHERLOGIN); }
        std::int32_t operator()(const received::Notice&) const { return Code(E_TYPE::EPT_NOTICE); }
        std::int32_t operator()(const received::Unknown& m) const { return m.code; }
    };
    return std::visit(Codes{}, message);
}

std::optional<ServerMessage> ReadServerMessage(FieldReader& fields) {
    return net::ReadCodeThenFields(fields, &DecodeServerMessage);
}

}  // namespace partner
