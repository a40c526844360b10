/*
 * Turns client messages and clock ticks into lists of outgoing messages, which the caller sends. A
 * session moves from connected to logged in, and then is either in the hall or riding in a scene;
 * those flags decide who receives a broadcast and which requests are ignored. Handle dispatches to
 * the On overloads, Relay stores a pose in records_ and passes it on, and Tick does the same job
 * for the bots. Records are keyed by user id and sessions by connection id, so a record can
 * outlive its connection.
 */
#include "standins/gameservers/scenic/ScenicRides.h"

#include <array>
#include <cmath>

#include "games/online/scenic/MountainRoad.h"
#include "standins/gameservers/common/Sessions.h"

namespace scenicserver {
namespace {

// Metres per unit of the road (0.5 units per km/h and half-rate distance).
constexpr float kMetresPerUnit = 1.0f / 3.6f;
// Units per second of the simulated riders, in turn (12 to 24 km/h).
constexpr std::array<float, 4> kPaces{6, 8, 10, 12};
constexpr std::array<const char*, 4> kNames{"山风", "小骑手", "追光者", "慢慢骑"};
constexpr std::array<const char*, 3> kLines{"加油!", "风景真好", "前面有个大坡"};

// Approximates the road's direction by the line from this point to one two units further along.
engine::Quaternion Heading(float along) {
    const scenic::road::Point a = scenic::road::PointAt(along);
    const scenic::road::Point b = scenic::road::PointAt(along + 2);
    const engine::Vector3 direction(b.x - a.x, b.y - a.y, b.z - a.z);
    // Coinciding points give no direction to look along, so the rider gets the identity rotation
    // instead.
    if (direction.magnitude() <= 0)
        return engine::Quaternion::identity();
    return engine::Quaternion::LookRotation(direction, engine::Vector3::up());
}

// A road unit per second stands for 2 km/h, and the upper bounds are inclusive. The paces 6, 8 and
// 10 give 12, 16 and 20 km/h and animation 1; pace 12 gives 24 km/h and animation 2.
std::int32_t AnimationFor(float unitsPerSecond) {
    const float kmh = unitsPerSecond * 2;
    if (kmh <= 0)
        return 0;
    if (kmh <= 20)
        return 1;
    return kmh <= 30 ? 2 : 3;
}

}  // namespace

ScenicRides::ScenicRides(int simulatedRiders, gameservers::ServerLog log) : log_(std::move(log)) {
    AddBots(std::min(simulatedRiders, kMaxBots));
}

void ScenicRides::AddBots(int count) {
    const Clock::time_point now = Clock::now();
    for (int i = 0; i < count; ++i) {
        Bot bot;
        bot.rider.userid = kFirstBotId + i;
        // The first four bots have plain names; later ones reuse them with their index appended,
        // so bot 4 is the first name followed by 4.
        bot.rider.username = std::string(kNames[static_cast<std::size_t>(i) % kNames.size()]) +
                             (i >= static_cast<int>(kNames.size()) ? std::to_string(i) : "");
        bot.rider.model = i % 8;
        bot.pace = kPaces[static_cast<std::size_t>(i) % kPaces.size()];
        bot.along = 3.0f * static_cast<float>(i);
        const scenic::road::Point at = scenic::road::PointAt(bot.along);
        // The pose is set here already, so that a rider list requested before the first Tick shows
        // the bots in place, three units apart.
        bot.rider.position = {at.x, at.y, at.z};
        bot.rider.rotation = Heading(bot.along);
        bot.rider.animationid = AnimationFor(bot.pace);
        // Spreads the first chat lines over one period. Multiplying before dividing matters
        // because these are whole seconds: three bots speak after 6, 13 and 20 seconds. A count of
        // zero never reaches the division.
        bot.nextChat = now + kChatPeriod * (i + 1) / count;
        bots_.push_back(std::move(bot));
    }
}

void ScenicRides::Log(const std::string& line) const {
    if (log_)
        log_(line);
}

void ScenicRides::Open(std::shared_ptr<gameservers::Connection> connection) {
    gameservers::OpenSession(sessions_, std::move(connection));
}

Outbox ScenicRides::Close(int connection) {
    Outbox out;
    const auto found = sessions_.find(connection);
    if (found == sessions_.end())
        return out;
    // Copied because erasing destroys the original, and erased before the broadcast so that
    // nothing is addressed to the closed connection. The record in records_ stays.
    const Session session = found->second;
    sessions_.erase(found);
    if (session.loggedIn && session.riding) {
        const net::Bytes left = reply::Left(code::kDisconnect, session.userid, session.sceneid);
        ToScene(session.sceneid, left, out);
        ToHall(left, out, connection);
    }
    return out;
}

Outbox ScenicRides::Handle(int connection, const ClientMessage& message) {
    // Turn holds references to the session and the outbox, so it must not outlive this call. Each
    // alternative of ClientMessage needs an On overload, or the visit does not compile.
    return gameservers::InSession(sessions_, connection, [&](Session& session, Outbox& out) {
        Turn turn{session, out};
        std::visit([&](const auto& request) { On(turn, request); }, message);
    });
}

std::int32_t ScenicRides::CountIn(std::int32_t sceneid) const {
    // Counts riding sessions even before their first pose, so after InGame the number can be
    // higher than the length of the list from RidersOf.
    std::int32_t count = sceneid == kBotScene ? static_cast<std::int32_t>(bots_.size()) : 0;
    for (const auto& [id, session] : sessions_)
        if (session.loggedIn && session.riding && session.sceneid == sceneid)
            ++count;
    return count;
}

std::vector<Rider> ScenicRides::RidersOf(std::int32_t sceneid) const {
    std::vector<Rider> riders;
    for (const auto& [id, session] : sessions_) {
        if (!session.loggedIn || !session.riding || session.sceneid != sceneid)
            continue;
        // A rider has no record between InGame and its first relayed pose, and is left out until
        // then.
        if (const auto record = records_.find(session.userid); record != records_.end())
            riders.push_back(record->second);
    }
    if (sceneid == kBotScene)
        for (const Bot& bot : bots_) riders.push_back(bot.rider);
    return riders;
}

// The result points into bots_ or records_, so changes through it persist. It stays valid because
// bots_ is filled only during construction and map entries do not move; erasing the record ends
// it.
Rider* ScenicRides::FindRider(std::int32_t sceneid, std::int32_t userid) {
    if (sceneid == kBotScene)
        for (Bot& bot : bots_)
            if (bot.rider.userid == userid)
                return &bot.rider;
    for (const auto& [id, session] : sessions_) {
        if (session.loggedIn && session.riding && session.sceneid == sceneid && session.userid == userid) {
            const auto record = records_.find(userid);
            return record == records_.end() ? nullptr : &record->second;
        }
    }
    return nullptr;
}

void ScenicRides::ToScene(std::int32_t sceneid, const net::Bytes& message, Outbox& out) const {
    for (const auto& [id, session] : sessions_)
        if (session.loggedIn && session.riding && session.sceneid == sceneid)
            out.push_back({session.connection, message});
}

void ScenicRides::ToHall(const net::Bytes& message, Outbox& out, int except) const {
    for (const auto& [id, session] : sessions_)
        if (session.loggedIn && !session.riding && id != except)
            out.push_back({session.connection, message});
}

void ScenicRides::On(Turn&, const request::HeartPacket&) {}

void ScenicRides::On(Turn& turn, const request::Connect& message) {
    Session& session = turn.session;
    session.loggedIn = true;
    session.userid = message.userid;
    session.username = message.username;
    // Scene 0 is a real scene, so only a negative id such as -1 puts the user in the hall.
    session.riding = message.sceneid >= 0;
    session.sceneid = message.sceneid;
    Log("user " + std::to_string(message.userid) + " logged in, scene " + std::to_string(message.sceneid));
    if (!session.riding)
        return;
    // Back during a ride: the rider sees the scene again, and is seen again with its model.
    turn.out.push_back({session.connection, reply::Riders(RidersOf(session.sceneid))});
    if (const auto kept = records_.find(session.userid); kept != records_.end())
        ToScene(session.sceneid, reply::OneRider(code::kGameStart, kept->second), turn.out);
}

void ScenicRides::On(Turn& turn, const request::Disconnect&) {
    // Nothing is announced here; the departure messages come from ScenicRides::Close.
    turn.session.connection->Close();
}

void ScenicRides::On(Turn& turn, const request::OnlineUser& message) {
    turn.out.push_back({turn.session.connection, reply::OnlineCount(CountIn(message.sceneid))});
}

void ScenicRides::On(Turn& turn, const request::InGame& message) {
    Session& session = turn.session;
    if (!session.loggedIn)
        return;
    session.riding = true;
    session.sceneid = message.sceneid;
    records_.erase(session.userid);  // a new ride starts with a new record
    // The scene itself hears nothing yet, since there is no pose to show; the first GameStart or
    // GameData introduces the rider.
    ToHall(reply::InGame(), turn.out, session.connection->id());
}

void ScenicRides::On(Turn& turn, const request::OutGame&) {
    Session& session = turn.session;
    if (!session.loggedIn || !session.riding)
        return;
    const net::Bytes left = reply::Left(code::kOutGame, session.userid, session.sceneid);
    // Sent while the session still counts as riding, so the one who leaves is among the receivers.
    // Clearing the flag first would leave it out.
    ToScene(session.sceneid, left, turn.out);
    session.riding = false;
    records_.erase(session.userid);
    ToHall(left, turn.out, -1);
}

void ScenicRides::Relay(Turn& turn, std::int32_t code, const request::Pose& pose, const std::int32_t* model) {
    Session& session = turn.session;
    if (!session.loggedIn || !session.riding)
        return;
    // Creates the record on the first pose of a ride. The like count is not touched below, so
    // likes survive each update.
    Rider& rider = records_[session.userid];
    rider.userid = session.userid;
    rider.username = session.username;
    rider.position = pose.position;
    rider.rotation = pose.rotation;
    rider.animationid = pose.animationid;
    // GameData carries no model and passes null, which keeps the one stored by GameStart in the
    // relayed record.
    if (model)
        rider.model = *model;
    rider.distance = pose.distance;
    rider.power = pose.power;
    ToScene(session.sceneid, reply::OneRider(code, rider), turn.out);
}

void ScenicRides::On(Turn& turn, const request::GameStart& message) {
    Relay(turn, code::kGameStart, message.pose, &message.model);
}

void ScenicRides::On(Turn& turn, const request::GameData& message) {
    Relay(turn, code::kGameData, message.pose, nullptr);
}

void ScenicRides::On(Turn& turn, const request::PlayerData&) {
    if (turn.session.loggedIn && turn.session.riding)
        turn.out.push_back({turn.session.connection, reply::Riders(RidersOf(turn.session.sceneid))});
}

void ScenicRides::On(Turn& turn, const request::Message& message) {
    if (turn.session.loggedIn && turn.session.riding)
        ToScene(turn.session.sceneid, reply::Chat(message.username, message.message), turn.out);
}

void ScenicRides::On(Turn& turn, const request::Like& message) {
    const Session& session = turn.session;
    if (!session.loggedIn || !session.riding)
        return;
    Rider* liked = FindRider(session.sceneid, message.userid);
    if (!liked)
        return;
    // The scene receives the new total, not the increase. If a rider with 2 likes likes a bot with
    // 4, the scene is told 5 for the bot and then 3 for the rider.
    ++liked->like;
    ToScene(session.sceneid, reply::Like(liked->userid, liked->like), turn.out);
    if (liked->userid < kFirstBotId)
        return;
    // A simulated rider likes back.
    if (Rider* liker = FindRider(session.sceneid, session.userid)) {
        ++liker->like;
        ToScene(session.sceneid, reply::Like(liker->userid, liker->like), turn.out);
    }
}

void ScenicRides::On(Turn&, const request::Unknown& message) {
    Log("command " + std::to_string(message.code) + " is not a client message; skipped");
}

Outbox ScenicRides::Tick(float seconds, Clock::time_point now) {
    Outbox out;
    for (Bot& bot : bots_) {
        // A bot stops at the end of the road and stays there, still sending its pose and chatting.
        // At pace 8, a step of 0.1 seconds takes it from 3 to 3.8 units, about 1.06 metres of
        // distance, with power 104.
        bot.along = std::min(bot.along + bot.pace * seconds, scenic::road::FullLength());
        const scenic::road::Point at = scenic::road::PointAt(bot.along);
        bot.rider.position = {at.x, at.y, at.z};
        bot.rider.rotation = Heading(bot.along);
        bot.rider.distance = bot.along * kMetresPerUnit;
        bot.rider.power = 40 + bot.pace * 8;
        bot.rider.animationid = bot.along >= scenic::road::FullLength() ? 0 : AnimationFor(bot.pace);
        ToScene(kBotScene, reply::OneRider(code::kGameData, bot.rider), out);
        if (now >= bot.nextChat) {
            // Counted from now and not from the missed due time, so a late tick causes no burst of
            // lines. The line index is shared, so successive speakers take successive lines.
            bot.nextChat = now + kChatPeriod;
            ToScene(kBotScene, reply::Chat(bot.rider.username, kLines[nextLine_++ % kLines.size()]), out);
        }
    }
    return out;
}

}  // namespace scenicserver
