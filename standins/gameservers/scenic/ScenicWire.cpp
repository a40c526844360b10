/*
 * Reads scenic-ride requests into ClientMessage values and writes the server's replies as bytes. A
 * code selects its reader from kReaders; in the other direction Record lays out a rider for both
 * the single-rider and the list message. Nothing is stored between calls, and the field order in
 * each function is the wire format.
 */
#include "standins/gameservers/scenic/ScenicWire.h"

#include <array>

#include "net/MessageBuilder.h"
#include "standins/gameservers/common/CodeReaders.h"

namespace scenicserver {
namespace {

using net::FieldReader;
using net::MessageBuilder;

// The model sits in the middle of the pose, between animation and distance, and only GameStart
// sends it. A null pointer means the field is absent; passing the wrong one would shift distance
// and power by four bytes.
request::Pose ReadPose(FieldReader& in, std::int32_t* model) {
    request::Pose pose;
    pose.position = in.Position();
    pose.rotation = in.Rotation();
    pose.animationid = in.Int();
    if (model)
        *model = in.Int();
    pose.distance = in.Float();
    pose.power = in.Float();
    return pose;
}

ClientMessage ReadConnect(FieldReader& in) {
    request::Connect message;
    message.userid = in.Int();
    message.username = in.Text();
    message.sceneid = in.Int();
    return message;
}

ClientMessage ReadGameStart(FieldReader& in) {
    request::GameStart message;
    message.pose = ReadPose(in, &message.model);
    return message;
}

ClientMessage ReadGameData(FieldReader& in) {
    return request::GameData{ReadPose(in, nullptr)};
}

ClientMessage ReadMessage(FieldReader& in) {
    request::Message message;
    message.username = in.Text();
    message.message = in.Text();
    return message;
}

using Reader = gameservers::CodeReader<ClientMessage>;

// A request is recognised by its entry here. Those with no fields use Bare, those with one integer
// use One, and the others have their own function above.
constexpr std::array kReaders{
    Reader{code::kHeartPacket, &Reader::Bare<request::HeartPacket>},
    Reader{code::kConnect, &ReadConnect},
    Reader{code::kDisconnect, &Reader::Bare<request::Disconnect>},
    Reader{code::kOnlineUser, &Reader::One<request::OnlineUser, &FieldReader::Int>},
    Reader{code::kInGame, &Reader::One<request::InGame, &FieldReader::Int>},
    Reader{code::kOutGame, &Reader::Bare<request::OutGame>},
    Reader{code::kGameStart, &ReadGameStart},
    Reader{code::kGameData, &ReadGameData},
    Reader{code::kPlayerData, &Reader::Bare<request::PlayerData>},
    Reader{code::kMessage, &ReadMessage},
    Reader{code::kLike, &Reader::One<request::Like, &FieldReader::Int>},
};

// OneRider and Riders share this layout, so a change here alters both. Unlike in an incoming
// GameData, the model is always written.
MessageBuilder& Record(MessageBuilder& out, const Rider& rider) {
    out.Int(rider.userid).Text(rider.username).Position(rider.position).Rotation(rider.rotation);
    return out.Int(rider.animationid)
        .Int(rider.model)
        .Float(rider.distance)
        .Float(rider.power)
        .Int(rider.like);
}

}  // namespace

std::optional<ClientMessage> ReadClientMessage(std::int32_t code, FieldReader& fields) {
    return gameservers::ReadByCode<request::Unknown>(kReaders, code, fields);
}

std::optional<ClientMessage> ReadWholeClientMessage(FieldReader& fields) {
    // Passes ReadClientMessage on as the field reader, so both entry points rely on the same
    // table.
    return gameservers::ReadWholeMessage(fields, &ReadClientMessage);
}

namespace reply {

net::Bytes Left(std::int32_t code, std::int32_t userid, std::int32_t sceneid) {
    // The code is a parameter because a lost connection and a finished ride send the same fields
    // under different codes.
    return MessageBuilder(code).Int(userid).Int(sceneid).Take();
}

net::Bytes OnlineCount(std::int32_t count) {
    return MessageBuilder(code::kOnlineUser).Int(count).Take();
}

net::Bytes InGame() {
    return MessageBuilder(code::kInGame).Take();
}

net::Bytes OneRider(std::int32_t code, const Rider& rider) {
    MessageBuilder body;
    Record(body, rider);
    return MessageBuilder(code).Body(body.bytes()).Take();
}

// All records share one body, with the count outside it. An empty list sends a count of 0 and an
// empty body.
net::Bytes Riders(const std::vector<Rider>& riders) {
    MessageBuilder body;
    for (const Rider& rider : riders) Record(body, rider);
    return MessageBuilder(code::kPlayerData)
        .Int(static_cast<std::int32_t>(riders.size()))
        .Body(body.bytes())
        .Take();
}

net::Bytes Chat(const std::string& username, const std::string& message) {
    MessageBuilder body;
    body.Text(username).Text(message);
    return MessageBuilder(code::kMessage).Body(body.bytes()).Take();
}

net::Bytes Like(std::int32_t userid, std::int32_t likes) {
    return MessageBuilder(code::kLike).Int(userid).Int(likes).Take();
}

}  // namespace reply
}  // namespace scenicserver
