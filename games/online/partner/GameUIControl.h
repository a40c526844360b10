#pragma once
// The partner world's overlay. Every frame it shows the workout values, the users online and the
// notice, and runs the red packets: their counts, the user's total, the winners, the countdown
// and the spawning of a new batch over the world's placement points. It keeps the list of users
// online under "Scroll View" (one row per user, 50 apart from 214 down), sends the user's chat
// lines at most once per 10 s and redraws the last five chat lines shortly after one arrives.
// The client writes the fields marked for it.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class UIInput;
class UILabel;
}  // namespace engine

namespace partner {

class TamsuTimeSprite;

class GameUIControl : public engine::Component {
public:
    static constexpr float kFirstRowY = 214;
    static constexpr float kRowStep = 50;
    static constexpr int kRowLabelDepth = 2;
    static constexpr int kRowBackgroundDepth = 1;
    static constexpr float kSendInterval = 10;
    static constexpr float kRedrawDelay = 0.2f;
    static constexpr float kFirstChatLineY = -110;
    static constexpr float kChatLineStep = 95;
    static constexpr float kFirstWinnerY = 70;
    static constexpr float kWinnerStep = 45;
    static constexpr float kPacketSoundVolume = 100;
    static constexpr std::int32_t kRowingMachine = 209;

    static inline engine::InstanceSlot<GameUIControl> s_instance;

    // The chat line and the winner line as the overlay draws them, names and messages escaped.
    [[nodiscard]] static std::string ChatLineText(const std::string& username, const std::string& message);
    [[nodiscard]] static std::string WinnerLineText(const std::string& username, float yuan);

    // Scene: the workout values.
    engine::Ref<engine::UILabel> shisu;          // speed
    engine::Ref<engine::UILabel> licheng;        // distance
    engine::Ref<engine::UILabel> shichang;       // time
    engine::Ref<engine::UILabel> heartateLabel;  // heart rate
    engine::Ref<engine::UILabel> tempoLabel;
    engine::Ref<TamsuTimeSprite> hearrateSptire;  // the heart icon, running only while enabled
    // Scene: users online and the notice.
    engine::Ref<engine::GameObject> onlineUserPanel;  // its child "Scroll View" holds the rows
    std::string onlineUserTemplate;                   // the template of one row
    engine::Ref<engine::UILabel> zaixianrenshu;       // users online
    engine::Ref<engine::UILabel> noticeLabel;
    // Scene: the chat.
    engine::Ref<engine::UILabel> fasongkuang;    // the label of the chat input
    engine::Ref<engine::UIInput> fasongkuangin;  // the chat input
    engine::Ref<engine::GameObject> zuo;         // parent of the chat lines shown
    std::string liaotiankuang;                   // the template of one chat line
    // Scene: the red packets.
    std::array<engine::Ref<engine::GameObject>, 3> hongbaoPositions;  // the children are the points
    engine::Ref<engine::GameObject> hongbaoPar;                       // parent of the packets shown
    std::string objhongbao;                                           // the template of a packet
    engine::Ref<engine::GameObject> hongbaoObj;                       // shown when a batch spawns
    engine::Ref<engine::GameObject> hongbaohuode;                     // parent of the winner lines
    std::string hongbaohuodekuang;                                    // the template of a winner line
    engine::Ref<engine::UILabel> wodehongbao;                         // the user's total
    engine::Ref<engine::UILabel> hongbaozongshu;                      // packets in the batch
    engine::Ref<engine::UILabel> yiqianghongbao;                      // packets taken
    engine::Ref<engine::UILabel> daojishilabel;                       // the countdown
    engine::Ref<engine::GameObject> qiangwanobj;                      // shown when all are taken

    // Player id to name of the rows shown.
    std::map<std::int32_t, std::string> onlineUsers;

    float jishi = 0;  // seconds since the world started
    std::int32_t xiaoshi = 0;
    std::int32_t fenzhong = 0;
    std::int32_t miao = 0;
    bool kefasong = true;    // a chat line may be sent
    float fasongjiange = 0;  // seconds since the last send
    std::string notice;      // the notice shown
    float todayLiCheng = 0;
    bool hongbaoqiangwan = false;  // `qiangwanobj` was shown for the current all-taken state
    std::int32_t yiqianghongbaonum = 0;

    // Written by the client for the display.
    bool getMessage = false;        // a chat line arrived
    float daojishi = -1;            // the red packets' countdown, seconds
    std::int32_t id = 0;            // the first id of the batch last spawned
    bool chanshenghongbao = false;  // a new batch is to be spawned
    float wodehongbaonum = 0;       // the user's total, yuan

    void AddOnlineUser(std::int32_t id, const std::string& username);
    void DeleteOnlineUser(std::int32_t id);
    // The row of `from` now belongs to `to` (the own row when a new own player id arrives).
    void RekeyOnlineUser(std::int32_t from, std::int32_t to);
    [[nodiscard]] engine::GameObject* OnlineRow(std::int32_t id) const;

    // The chat send button's action.
    void Fasongxinxi();
    void ShowLiaoTian();
    void ShowHongBao();
    void SetNotice(const std::string& text);
    void SetTodayLiCheng(float f);
    // Replaces the packets shown by one per record of the batch, each at its placement point.
    void SpawnHongBao();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Transform* Rows() const;
    void CountPackets();
    void UpdateClock();
    void ShowWorkout();
    void ShowHeartRate();
    void ShowPacketState();
    void CountDown();
    void DestroyPackets();
    // The placement point of record j, or none (logged) when the record names no point.
    [[nodiscard]] engine::Transform* PlacementPoint(std::size_t j) const;

    std::map<std::int32_t, engine::Ref<engine::GameObject>> rows_;
};

}  // namespace partner
