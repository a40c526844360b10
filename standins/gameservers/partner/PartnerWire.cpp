/*
 * Translates between the partner protocol's bytes and typed values, in both directions. Incoming
 * fields pass through a table that maps a command code to a reader function, which yields one
 * alternative of ClientMessage. Outgoing messages are built by PartnerWire, where larger records
 * are first assembled without a code and then wrapped as the body of a coded message. In both
 * directions the order of the calls is the order of the fields on the wire.
 */
#include "standins/gameservers/partner/PartnerWire.h"

#include <array>

#include "net/MessageBuilder.h"
#include "standins/gameservers/common/CodeReaders.h"

namespace partnerserver {

using net::MessageBuilder;

namespace {

using net::FieldReader;

// The record carries no player id, so avatar.playerId stays 0 here and PartnerWorld::Join puts in
// the one the server assigned.
ClientMessage ReadUserList(FieldReader& in) {
    request::UserList list;
    list.avatar.position = in.Position();
    list.avatar.rotation = in.Rotation();
    list.avatar.username = in.Text();
    list.avatar.animation = in.Short();
    list.avatar.model = in.Short();
    list.avatar.userid = in.Int();
    return list;
}

// Unlike the server's 1005, the client's has neither player id nor model; PartnerWorld::Relay adds
// them from the stored avatar.
ClientMessage ReadPosition(FieldReader& in) {
    request::Position pose;
    pose.position = in.Position();
    pose.rotation = in.Rotation();
    pose.animation = in.Short();
    return pose;
}

ClientMessage ReadMessage(FieldReader& in) {
    request::Message chat;
    chat.username = in.Text();
    chat.text = in.Text();
    return chat;
}

ClientMessage ReadGrabRedPacket(FieldReader& in) {
    request::GrabRedPacket grab;
    grab.id = in.Int();
    grab.index = in.Int();
    return grab;
}

using Reader = gameservers::CodeReader<ClientMessage>;

// Checks at compile time that each table entry pairs a Command with a function of the reader's
// signature.
constexpr Reader ReaderOf(Command command, ClientMessage (*read)(FieldReader&)) {
    return Reader{static_cast<std::int32_t>(command), read};
}

// Holds the codes a client may send; those the server alone sends, such as PlayerId, are left out.
// A new client message needs an entry here, an alternative in ClientMessage and a branch in
// PartnerWorld::Handle, which ignores alternatives it does not name.
constexpr std::array kReaders{
    ReaderOf(Command::HeartPacket, &Reader::Bare<request::HeartPacket>),
    ReaderOf(Command::InGame, &Reader::Bare<request::InGame>),
    ReaderOf(Command::QuitGame, &Reader::Bare<request::QuitGame>),
    ReaderOf(Command::UserList, &ReadUserList),
    ReaderOf(Command::Position, &ReadPosition),
    ReaderOf(Command::Message, &ReadMessage),
    ReaderOf(Command::RedPacketsInfo, &Reader::Bare<request::RedPacketsInfo>),
    ReaderOf(Command::GrabRedPacket, &ReadGrabRedPacket),
};

}  // namespace

// `fields` must stand just behind the code, as the readers do not read it again.
std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields) {
    return gameservers::ReadByCode<request::Unknown>(kReaders, code, fields);
}

net::Bytes PartnerWire::HeartPacket() {
    return MessageBuilder(static_cast<std::int32_t>(Command::HeartPacket)).Take();
}

net::Bytes PartnerWire::PlayerId(std::int32_t playerId) {
    return MessageBuilder(static_cast<std::int32_t>(Command::PlayerId)).Int(playerId).Take();
}

net::Bytes PartnerWire::StartPoint(std::int32_t startPoint) {
    // The answer reuses the code of the client's InGame request, 1001, which itself has no fields.
    return MessageBuilder(static_cast<std::int32_t>(Command::InGame)).Int(startPoint).Take();
}

net::Bytes PartnerWire::QuitGame(std::int32_t playerId) {
    return MessageBuilder(static_cast<std::int32_t>(Command::QuitGame)).Int(playerId).Take();
}

net::Bytes PartnerWire::AddUser(const Avatar& avatar) {
    // The fixed fields take 44 bytes: 4 for the player id, 4 for the name's length, 12 and 16 for
    // the pose, 2 and 2 for animation and model, and 4 for the user id.
    const net::Bytes record = MessageBuilder()
                                  .Int(avatar.playerId)
                                  .Text(avatar.username)
                                  .Position(avatar.position)
                                  .Rotation(avatar.rotation)
                                  .Short(avatar.animation)
                                  .Short(avatar.model)
                                  .Int(avatar.userid)
                                  .Take();
    return MessageBuilder(static_cast<std::int32_t>(Command::AddUser)).Body(record).Take();
}

net::Bytes PartnerWire::Position(const Avatar& avatar) {
    // 4 + 12 + 16 + 2 + 2 gives the 36 bytes of the record. It has no name, so a receiver has to
    // know the player from an earlier AddUser.
    const net::Bytes record = MessageBuilder()
                                  .Int(avatar.playerId)
                                  .Position(avatar.position)
                                  .Rotation(avatar.rotation)
                                  .Short(avatar.animation)
                                  .Short(avatar.model)
                                  .Take();
    return MessageBuilder(static_cast<std::int32_t>(Command::Position)).Body(record).Take();
}

net::Bytes PartnerWire::OtherLogin() {
    return MessageBuilder(static_cast<std::int32_t>(Command::OtherLogin)).Take();
}

net::Bytes PartnerWire::Message(const std::string& username, const std::string& text) {
    const net::Bytes body = MessageBuilder().Text(username).Text(text).Take();
    return MessageBuilder(static_cast<std::int32_t>(Command::Message)).Body(body).Take();
}

net::Bytes PartnerWire::RedPacketsInfo(std::int32_t countdown, const std::vector<RedPacket>& packets) {
    // Records follow one another without separators, 22 bytes each, so five packets make 110
    // bytes. An empty list gives a count of 0 and an empty body.
    MessageBuilder records;
    for (const RedPacket& packet : packets)
        records.Int(packet.id)
            .Int(packet.index)
            .Int(packet.cents)
            .Int(packet.position)
            .Short(packet.isgrab)
            .Int(packet.type);
    return MessageBuilder(static_cast<std::int32_t>(Command::RedPacketsInfo))
        .Int(countdown)
        .Int(static_cast<std::int32_t>(packets.size()))
        .Body(records.Take())
        .Take();
}

net::Bytes PartnerWire::GrabSuccess(std::int32_t index, std::int32_t playerId, const std::string& username) {
    // The message names no batch, so the index refers to the batch last announced.
    return MessageBuilder(static_cast<std::int32_t>(Command::GrabRedPacketSuccess))
        .Int(index)
        .Int(playerId)
        .Text(username)
        .Take();
}

net::Bytes PartnerWire::GrabFail() {
    return MessageBuilder(static_cast<std::int32_t>(Command::GrabRedPacketFail)).Take();
}

net::Bytes PartnerWire::TimeUp() {
    return MessageBuilder(static_cast<std::int32_t>(Command::RedPacketsTimeUp)).Take();
}

net::Bytes PartnerWire::Notice(const std::string& text) {
    // The text must already fit the 16-bit byte count; the --notice option checks this before the
    // server starts.
    return MessageBuilder(static_cast<std::int32_t>(Command::Notice)).ShortText(text).Take();
}

}  // namespace partnerserver
