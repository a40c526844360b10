#include "standins/gameservers/partner/PartnerWire.h"

#include "net/MessageBuilder.h"

namespace partnerserver {

using net::MessageBuilder;

std::optional<ClientMessage> ReadClientMessage(std::int32_t code, net::FieldReader& fields) {
    std::optional<ClientMessage> message;
    switch (static_cast<Command>(code)) {
        case Command::HeartPacket:
            message = request::HeartPacket{};
            break;
        case Command::InGame:
            message = request::InGame{};
            break;
        case Command::QuitGame:
            message = request::QuitGame{};
            break;
        case Command::UserList: {
            request::UserList list;
            list.avatar.position = fields.Position();
            list.avatar.rotation = fields.Rotation();
            list.avatar.username = fields.Text();
            list.avatar.animation = fields.Short();
            list.avatar.model = fields.Short();
            list.avatar.userid = fields.Int();
            message = std::move(list);
            break;
        }
        case Command::Position: {
            request::Position pose;
            pose.position = fields.Position();
            pose.rotation = fields.Rotation();
            pose.animation = fields.Short();
            message = pose;
            break;
        }
        case Command::Message: {
            request::Message chat;
            chat.username = fields.Text();
            chat.text = fields.Text();
            message = std::move(chat);
            break;
        }
        case Command::RedPacketsInfo:
            message = request::RedPacketsInfo{};
            break;
        case Command::GrabRedPacket: {
            request::GrabRedPacket grab;
            grab.id = fields.Int();
            grab.index = fields.Int();
            message = grab;
            break;
        }
        default:
            message = request::Unknown{code};
            break;
    }
    if (!fields.ok())
        return std::nullopt;
    return message;
}

net::Bytes PartnerWire::HeartPacket() {
    return MessageBuilder(static_cast<std::int32_t>(Command::HeartPacket)).Take();
}

net::Bytes PartnerWire::PlayerId(std::int32_t playerId) {
    return MessageBuilder(static_cast<std::int32_t>(Command::PlayerId)).Int(playerId).Take();
}

net::Bytes PartnerWire::StartPoint(std::int32_t startPoint) {
    return MessageBuilder(static_cast<std::int32_t>(Command::InGame)).Int(startPoint).Take();
}

net::Bytes PartnerWire::QuitGame(std::int32_t playerId) {
    return MessageBuilder(static_cast<std::int32_t>(Command::QuitGame)).Int(playerId).Take();
}

net::Bytes PartnerWire::AddUser(const Avatar& avatar) {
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
    return MessageBuilder(static_cast<std::int32_t>(Command::Notice)).ShortText(text).Take();
}

}  // namespace partnerserver
