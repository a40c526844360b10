/*
 * Redraws the partner world's screen from state that is filled elsewhere: KelvoGlobal for the
 * machine, TamsuGlobal for packets, chat and notice, Client for the link and the number of users.
 * Values that change all the time are written to their labels every frame. Rarer events arrive as
 * flags, which Update clears as it acts on them, so a list is rebuilt once per event and not once
 * per frame. The online panel works differently: GameClient and GameControl edit its rows
 * directly, and `onlineUsers` and `rows_` must hold the same ids throughout.
 */
#include "games/online/partner/GameUIControl.h"

#include <algorithm>

#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/SpecialEfficiencyControl.h"
#include "games/online/partner/TamsuGlobal.h"
#include "games/online/partner/TamsuTimeSprite.h"

namespace partner {
namespace {

void SetText(engine::UILabel* label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent)
        return;
    for (engine::Transform* child : parent->transform().children()) engine::Destroy(child->gameObject());
}

// A copy of the template under `parent` at (0, y, 0) and scale 1, named "zuo" and its number.
engine::GameObject* Line(const std::string& lineTemplate, engine::GameObject& parent, std::size_t i,
                         float y) {
    engine::GameObject* line = engine::Templates::Instantiate(lineTemplate, &parent.transform());
    if (!line)
        return nullptr;
    line->SetName("zuo" + std::to_string(i));
    line->transform().SetLocalPosition({0, y, 0});
    line->transform().SetLocalScale(engine::Vector3::one());
    line->SetActive(true);
    return line;
}

// Accepts the null that Line returns when the template gives no object, so a failed line is left
// out and the others are still drawn.
void SetLineText(engine::GameObject* line, std::string text) {
    if (!line)
        return;
    if (auto* label = line->GetComponentInChildren<engine::UILabel>(true))
        label->SetText(std::move(text));
}

}  // namespace

// Name and message are escaped separately, so only the tags written here take effect and a user
// cannot recolour the line.
std::string GameUIControl::ChatLineText(const std::string& username, const std::string& message) {
    return "[b]" + engine::LabelMarkup::Escape(username) + "[-]:[00F4FF]" +
           engine::LabelMarkup::Escape(message) + "[-]";
}

// The amount has two decimals: 1.5 is shown as 1.50.
std::string GameUIControl::WinnerLineText(const std::string& username, float yuan) {
    return engine::LabelMarkup::Escape(username) + "获得[F1FF00]" + engine::text::Fixed(yuan, 2) + "[-]元";
}

void GameUIControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Fasongxinxi", &GameUIControl::Fasongxinxi);
    table.Add("ShowLiaoTian", &GameUIControl::ShowLiaoTian);
    table.Add("ShowHongBao", &GameUIControl::ShowHongBao);
}

void GameUIControl::Awake() {
    s_instance.Set(this);
}

void GameUIControl::Start() {
    jishi = 0;
    // Lets the first message go out without waiting for the send interval.
    kefasong = true;
    fasongjiange = 0;
    onlineUsers.clear();
    rows_.clear();
}

void GameUIControl::OnDestroy() {
    s_instance.Clear(this);
}

void GameUIControl::Update() {
    // The order matters: ShowPacketState displays the count made here, and ShowWorkout displays
    // the hours, minutes and seconds that UpdateClock splits.
    CountPackets();
    UpdateClock();
    ShowWorkout();
    ShowHeartRate();
    SetText(tempoLabel.get(), std::to_string(KelvoGlobal::tempo));
    if (getMessage) {
        // Cleared before the redraw is scheduled, so several messages within one frame cause a
        // single rebuild, and one that comes later sets the flag anew.
        getMessage = false;
        Invoke("ShowLiaoTian", kRedrawDelay);
    }
    ShowPacketState();
    // The list holds the other users only; the 1 is the own user.
    SetText(zaixianrenshu.get(), std::to_string(Client::userList.size() + 1));
    // One flag covers a whole batch: all packets are spawned, then sound and effect play once.
    if (chanshenghongbao) {
        SpawnHongBao();
        if (auto* audio = AudioController::Instance.get())
            audio->PlayHongBaoStart(kPacketSoundVolume);
        if (auto* effects = SpecialEfficiencyControl::Instance.get())
            effects->ShowHongBaoChuXianSE();
        chanshenghongbao = false;
        if (hongbaoObj)
            hongbaoObj->SetActive(true);
    }
    if (TamsuGlobal::notice != notice)
        SetNotice(TamsuGlobal::notice);
}

void GameUIControl::CountPackets() {
    const auto& packets = TamsuGlobal::redPacketList;
    SetText(hongbaozongshu.get(), std::to_string(packets.size()));
    yiqianghongbaonum = static_cast<std::int32_t>(
        std::count_if(packets.begin(), packets.end(), [](const auto& packet) { return packet.isgrab == 1; }));
    // The first test keeps an empty list, where 0 equals 0, from counting as all grabbed. The
    // panel opens only on the change to that state, so it does not reopen each frame once closed;
    // a list with an open packet arms it again.
    if (yiqianghongbaonum > 0 && static_cast<std::size_t>(yiqianghongbaonum) == packets.size()) {
        if (!hongbaoqiangwan && qiangwanobj)
            qiangwanobj->SetActive(true);
        hongbaoqiangwan = true;
    } else {
        hongbaoqiangwan = false;
    }
}

void GameUIControl::UpdateClock() {
    const float dt = engine::Time::deltaTime();
    jishi += dt;
    // The interval counts only while sending is blocked, and starts from 0 after each message.
    if (!kefasong) {
        fasongjiange += dt;
        if (fasongjiange >= kSendInterval) {
            kefasong = true;
            fasongjiange = 0;
        }
    }
    // Fractions are cut off: 3725.9 s becomes 3725, which is 1 hour, 2 minutes and 5 seconds.
    const auto seconds = static_cast<std::int32_t>(jishi);
    xiaoshi = seconds / 3600;
    fenzhong = seconds % 3600 / 60;
    miao = seconds % 60;
}

void GameUIControl::ShowWorkout() {
    SetText(shisu.get(), engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1));
    SetText(licheng.get(), engine::text::Fixed(KelvoGlobal::playerStatistics.Distance, 0));
    SetText(shichang.get(), engine::text::Padded(xiaoshi, 2) + ":" + engine::text::Padded(fenzhong, 2) + ":" +
                                engine::text::Padded(miao, 2));
}

void GameUIControl::ShowHeartRate() {
    const std::int32_t rate = KelvoGlobal::heartrate;
    bool runs = rate > 0;
    // A rowing machine has its own sensor state: the number is shown only in state 2, while the
    // icon runs in any state above 0. With a rate of 80 in state 1 the label reads 0 and the icon
    // runs. Other machines go by the rate alone.
    if (KelvoGlobal::deviceType == kRowingMachine) {
        SetText(heartateLabel.get(), KelvoGlobal::shstate == 2 ? std::to_string(rate) : "0");
        runs = runs && KelvoGlobal::shstate > 0;
    } else {
        SetText(heartateLabel.get(), std::to_string(rate));
    }
    if (hearrateSptire && hearrateSptire->enabled() != runs)
        hearrateSptire->SetEnabled(runs);
}

void GameUIControl::ShowPacketState() {
    // The flag belongs to the own avatar and is cleared here, so one win redraws the winners' list
    // once.
    if (auto* own = PlayerControler::s_instance.get(); own && own->huodehongbao) {
        own->huodehongbao = false;
        Invoke("ShowHongBao", kRedrawDelay);
    }
    SetText(wodehongbao.get(), engine::text::Fixed(wodehongbaonum, 2));
    SetText(yiqianghongbao.get(), std::to_string(yiqianghongbaonum));
    if (hongbaoPar) {
        // A lost link hides the packets but does not destroy them, so they are back in view when
        // it returns. They are destroyed once the packet list is empty.
        const bool up = Client::Instance && Client::Instance->connected();
        if (hongbaoPar->activeSelf() != up)
            hongbaoPar->SetActive(up);
        if (hongbaoPar->transform().childCount() > 0 && TamsuGlobal::redPacketList.empty())
            DestroyPackets();
    }
    CountDown();
}

void GameUIControl::CountDown() {
    if (daojishi <= 0) {
        SetText(daojishilabel.get(), "00:00");
        return;
    }
    // The last step can overshoot: 0.01 s less a frame of 0.016 s is negative, so the display is
    // held at 0; from the next frame the early return shows 00:00.
    daojishi -= engine::Time::deltaTime();
    SetText(daojishilabel.get(), engine::text::MinutesSeconds(std::max(daojishi, 0.0f)));
}

void GameUIControl::Fasongxinxi() {
    // A press during the interval does nothing and leaves the typed text in place. UpdateClock
    // lifts the block.
    if (!kefasong)
        return;
    // The input's value: its label shows the placeholder while it is empty.
    const std::string text = fasongkuangin ? fasongkuangin->value() : fasongkuang ? fasongkuang->text() : "";
    if (auto* client = Client::Instance.get())
        client->SendMessageMsg(text);
    // Both are emptied, since the text may have come from either; this also happens when there is
    // no client to send it.
    SetText(fasongkuang.get(), "");
    if (fasongkuangin)
        fasongkuangin->SetValue("");
    kefasong = false;
}

void GameUIControl::ShowLiaoTian() {
    if (!zuo)
        return;
    // The list is rebuilt from scratch: entry 0 goes on top, and each further one a fixed step
    // lower, up to the number kept.
    DestroyChildren(zuo.get());
    const auto& lines = TamsuGlobal::umlist;
    for (std::size_t i = 0; i < lines.size() && i < TamsuGlobal::kNewestKept; ++i)
        SetLineText(Line(liaotiankuang, *zuo, i, kFirstChatLineY - kChatLineStep * static_cast<float>(i)),
                    ChatLineText(lines[i].username, lines[i].message));
}

void GameUIControl::ShowHongBao() {
    if (!hongbaohuode)
        return;
    DestroyChildren(hongbaohuode.get());
    // Unlike the chat, this list has no limit here; every winner gets a line.
    const auto& lines = TamsuGlobal::hongbaolist;
    for (std::size_t i = 0; i < lines.size(); ++i)
        SetLineText(
            Line(hongbaohuodekuang, *hongbaohuode, i, kFirstWinnerY - kWinnerStep * static_cast<float>(i)),
            WinnerLineText(lines[i].username, lines[i].hongbaojine));
}

void GameUIControl::SetNotice(const std::string& text) {
    SetText(noticeLabel.get(), text);
    // Remembered so that Update sees no difference and leaves the label alone. A text other than
    // TamsuGlobal::notice would be replaced in the next Update.
    notice = text;
}

void GameUIControl::SetTodayLiCheng(float f) {
    todayLiCheng = f;
}

void GameUIControl::DestroyPackets() {
    DestroyChildren(hongbaoPar.get());
}

// `j` must be a valid index into the packet list.
engine::Transform* GameUIControl::PlacementPoint(std::size_t j) const {
    const TamsuGlobal::RedPacket& packet = TamsuGlobal::redPacketList[j];
    // Types 1 to 3 choose groups 0 to 2; for any other type the packets are spread over the groups
    // by their place in the list.
    const std::size_t group = packet.type >= 1 && packet.type <= 3 ? static_cast<std::size_t>(packet.type - 1)
                                                                   : j % hongbaoPositions.size();
    engine::GameObject* points = hongbaoPositions[group].get();
    // The position comes with the packet, so it is checked against the group's children before it
    // is used as an index. Null makes SpawnHongBao skip this packet and go on with the next.
    if (!points || packet.position < 0 || packet.position >= points->transform().childCount()) {
        engine::Log::Warning("partner", "red packet " + std::to_string(packet.id) +
                                            " names no point: group " + std::to_string(group) +
                                            ", position " + std::to_string(packet.position));
        return nullptr;
    }
    return points->transform().GetChild(packet.position);
}

void GameUIControl::SpawnHongBao() {
    // The new set replaces the old one; without this, packets of the previous round would stay
    // among the new.
    DestroyPackets();
    if (!hongbaoPar)
        return;
    for (std::size_t j = 0; j < TamsuGlobal::redPacketList.size(); ++j) {
        engine::Transform* point = PlacementPoint(j);
        engine::GameObject* made = point ? engine::Templates::Instantiate(objhongbao, point) : nullptr;
        if (!made)
            continue;
        // Created under the point with a zero offset, then moved to `hongbaoPar` with its world
        // position kept. It thus stands at the point, yet is hidden and destroyed together with
        // the other packets.
        made->transform().SetLocalPosition(engine::Vector3::zero());
        made->transform().SetParent(&hongbaoPar->transform(), true);
        if (auto* packet = made->GetComponent<hongbao>()) {
            // Set before activation, so the packet already knows its identity when it appears.
            packet->index = TamsuGlobal::redPacketList[j].index;
            packet->id = TamsuGlobal::redPacketList[j].id;
        }
        made->SetActive(true);
    }
}

// Null when the panel or its scroll view is missing; AddOnlineUser then records the user without a
// visible row.
engine::Transform* GameUIControl::Rows() const {
    if (!onlineUserPanel)
        return nullptr;
    return onlineUserPanel->transform().Find("Scroll View");
}

engine::GameObject* GameUIControl::OnlineRow(std::int32_t id) const {
    const auto row = rows_.find(id);
    return row == rows_.end() ? nullptr : row->second.get();
}

void GameUIControl::AddOnlineUser(std::int32_t id, const std::string& username) {
    // A second arrival of the same id must not add a row, which would shift all later positions.
    if (onlineUsers.contains(id))
        return;
    engine::Transform* rows = Rows();
    engine::GameObject* row = rows ? engine::Templates::Instantiate(onlineUserTemplate, rows) : nullptr;
    if (row) {
        row->SetName(std::to_string(id));
        row->transform().SetLocalScale(engine::Vector3::one());
        // Counted before this user is stored: with two users present, the third row sits two steps
        // below the first.
        const float y = kFirstRowY - kRowStep * static_cast<float>(onlineUsers.size());
        row->transform().SetLocalPosition({0, y, 0});
        if (auto* label = row->GetComponent<engine::UILabel>()) {
            label->SetText(engine::LabelMarkup::Escape(username));
            label->SetDepth(kRowLabelDepth);
        }
        for (engine::Transform* child : row->transform().children())
            if (auto* widget = child->gameObject().GetComponent<engine::UIWidget>())
                widget->SetDepth(kRowBackgroundDepth);
        row->SetActive(true);
    }
    // Stored even when it is null, so both maps keep the same ids and a later delete finds the
    // entry.
    rows_[id] = row;
    onlineUsers[id] = username;
}

void GameUIControl::DeleteOnlineUser(std::int32_t id) {
    if (!onlineUsers.contains(id))
        return;
    if (engine::GameObject* row = OnlineRow(id)) {
        const float removedY = row->transform().localPosition().y;
        // Rows below the removed one move up a step. If the second of five goes, the rest fill
        // places one to four, and the next user, placed by the count of 4, gets the fifth without
        // overlap.
        for (engine::Transform* other : row->transform().parent()->children()) {
            engine::Vector3 at = other->localPosition();
            if (other != &row->transform() && at.y < removedY) {
                at.y += kRowStep;
                other->SetLocalPosition(at);
            }
        }
        engine::Destroy(*row);
    }
    rows_.erase(id);
    onlineUsers.erase(id);
}

void GameUIControl::RekeyOnlineUser(std::int32_t from, std::int32_t to) {
    // A target id already in use is refused, as the move would overwrite that user's entry and
    // lose its row.
    if (from == to || !onlineUsers.contains(from) || onlineUsers.contains(to))
        return;
    if (engine::GameObject* row = OnlineRow(from))
        row->SetName(std::to_string(to));
    // The same row object passes to the new id, so it keeps its place and text, and no other row
    // has to move.
    rows_[to] = rows_[from];
    rows_.erase(from);
    onlineUsers[to] = onlineUsers[from];
    onlineUsers.erase(from);
}

}  // namespace partner
