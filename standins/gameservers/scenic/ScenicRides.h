#pragma once
// The rules of the scenic-ride server: logins with the claimed identity, the count of riders per
// scene, the hall's arrivals and departures, rider records relayed to the scene's riders (the
// sender included, whose client expects its own echo), the scene's riders on request, chat to the
// scene, likes counted per rider, and simulated riders that ride the road's centre line so that
// one person can ride among rivals. A rider whose connection ends leaves with 1001; its last
// record and model are kept by user id, so that a reconnect during a ride puts it back.
//
// Not thread-safe: the server calls it under one lock, and sends what it returns.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Bytes.h"
#include "standins/gameservers/common/Connection.h"
#include "standins/gameservers/common/Outbox.h"
#include "standins/gameservers/common/ServerLog.h"
#include "standins/gameservers/scenic/ScenicWire.h"

namespace scenicserver {

using Clock = std::chrono::steady_clock;

using gameservers::Outbox;
using gameservers::Outgoing;

class ScenicRides {
public:
    static constexpr std::int32_t kBotScene = 0;
    static constexpr int kMaxBots = 20;
    // Simulated riders have user ids from here on.
    static constexpr std::int32_t kFirstBotId = 900001;
    static constexpr auto kChatPeriod = std::chrono::seconds(20);

    ScenicRides(int simulatedRiders, gameservers::ServerLog log);

    void Open(std::shared_ptr<gameservers::Connection> connection);
    [[nodiscard]] Outbox Close(int connection);
    [[nodiscard]] Outbox Handle(int connection, const ClientMessage& message);
    // The simulated riders ride on by `seconds`, send their poses, now and then say a line.
    [[nodiscard]] Outbox Tick(float seconds, Clock::time_point now);

private:
    struct Session {
        std::shared_ptr<gameservers::Connection> connection;
        bool loggedIn = false;
        std::int32_t userid = 0;  // as the client claims it
        std::string username;
        bool riding = false;
        std::int32_t sceneid = -1;  // the ride's scene while riding
    };
    struct Bot {
        Rider rider;
        float pace = 0;   // units per second
        float along = 0;  // units along the centre line
        Clock::time_point nextChat;
    };
    struct Turn {
        Session& session;
        Outbox& out;
    };

    void On(Turn& turn, const request::HeartPacket& message);
    void On(Turn& turn, const request::Connect& message);
    void On(Turn& turn, const request::Disconnect& message);
    void On(Turn& turn, const request::OnlineUser& message);
    void On(Turn& turn, const request::InGame& message);
    void On(Turn& turn, const request::OutGame& message);
    void On(Turn& turn, const request::GameStart& message);
    void On(Turn& turn, const request::GameData& message);
    void On(Turn& turn, const request::PlayerData& message);
    void On(Turn& turn, const request::Message& message);
    void On(Turn& turn, const request::Like& message);
    void On(Turn& turn, const request::Unknown& message);

    [[nodiscard]] std::int32_t CountIn(std::int32_t sceneid) const;
    [[nodiscard]] std::vector<Rider> RidersOf(std::int32_t sceneid) const;
    // The rider record of that user in the scene (a person's kept record or a bot's), or none.
    [[nodiscard]] Rider* FindRider(std::int32_t sceneid, std::int32_t userid);
    void ToScene(std::int32_t sceneid, const net::Bytes& message, Outbox& out) const;
    void ToHall(const net::Bytes& message, Outbox& out, int except) const;
    void Relay(Turn& turn, std::int32_t code, const request::Pose& pose, const std::int32_t* model);
    void AddBots(int count);
    void Log(const std::string& line) const;

    const gameservers::ServerLog log_;
    std::map<int, Session> sessions_;        // by connection id
    std::map<std::int32_t, Rider> records_;  // the last record of each person, by user id
    std::vector<Bot> bots_;
    std::size_t nextLine_ = 0;
};

}  // namespace scenicserver
