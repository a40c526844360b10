/*
 * Builds the scene objects of the overlay and of the red packets in the world, and wires them into
 * the GameUIControl passed in. Fixed parts are created at once and stored there as references.
 * Chat lines, winner lines and packets are repeated parts: their builders are registered as
 * templates, and the control receives only the template names. Parts that wait for an event, such
 * as banners, packets and the batch effect, are created inactive.
 */
#include "games/online/partner/PartnerHud.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/kit/FontSizes.h"
#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/common/KitScenes.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/PartnerSceneScripts.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/PartnerWorldTables.h"
#include "games/online/partner/SpecialEfficiencyControl.h"
#include "games/online/partner/TamsuTimeSprite.h"

namespace partner {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kHudDepth = 3;
constexpr float kPacketRadius = 0.8f;
constexpr float kPacketHeight = 1.2f;  // above the ground or the water
constexpr float kQiangDaoLength = 1;
constexpr float kHongBaoStartLength = 2;
// Shared by both banners and the batch effect, so a change here affects all three.
constexpr float kBannerSeconds = 3;

engine::UILabel& Text(const std::string& name, engine::Transform& parent, const Vector3& at,
                      const std::string& text, int width, int fontSize = FontSizes::kBody) {
    // The box is 16 units higher than the font size, so the margin stays the same for every size.
    return ViewBuilder::Label(ViewBuilder::Node(name, parent, at), text, width, fontSize + 16, kHudDepth,
                              fontSize);
}

// A caption and its value label to the right of it.
engine::UILabel& Value(const std::string& name, engine::Transform& parent, const Vector3& at,
                       const std::string& caption) {
    // Only the value label is returned; the caption keeps its text and is not stored. A row placed
    // at x -860 has its value at x -660.
    Text(name + "Title", parent, at, caption, 200);
    return Text(name, parent, at + Vector3(200, 0, 0), "0", 220);
}

GameObject& ChatLine(engine::Transform* parent) {
    GameObject& line = GameObject::Create(PartnerScenes::chatLine, parent);
    ViewBuilder::Label(line, "", 700, 90, kHudDepth, FontSizes::kBody);
    // The line starts empty and inactive, and shows nothing until it is given text and activated.
    line.SetActive(false);
    return line;
}

GameObject& WinnerLine(engine::Transform* parent) {
    GameObject& line = GameObject::Create(PartnerScenes::winnerLine, parent);
    ViewBuilder::Label(line, "", 480, 44, kHudDepth, FontSizes::kSmall);
    line.SetActive(false);
    return line;
}

GameObject& RedPacket(engine::Transform* parent) {
    GameObject& packet = GameObject::Create(PartnerScenes::redPacket, parent);
    packet.SetTag("hongbao");
    // The flattened scale sits on a child that is only drawn. On the packet itself it would also
    // affect the trigger sphere, which belongs to the root.
    GameObject& body = GameObject::Create("Body", &packet.transform());
    body.transform().SetLocalScale({0.8f, 1, 0.2f});
    body.AddComponent<engine::Renderer>().material().color = engine::Color(0.9f, 0.1f, 0.1f);
    auto& trigger = packet.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(kPacketRadius);
    trigger.SetIsTrigger(true);
    packet.AddComponent<hongbao>();
    packet.AddComponent<hongbaomove>();
    packet.SetActive(false);
    return packet;
}

GameObject& Banner(const std::string& name, engine::Transform& parent, const Vector3& at,
                   const std::string& text) {
    GameObject& banner = ViewBuilder::Node(name, parent, at);
    // Background and text get depths 7 and 8, above the other overlay parts at 3 and 4, so a
    // banner covers what it overlaps.
    ViewBuilder::Sprite(banner, "panel_bg", 700, 140, kHudDepth + 4);
    ViewBuilder::Label(ViewBuilder::Node("Label", banner.transform()), text, 660, 110, kHudDepth + 5,
                       FontSizes::kTitle);
    banner.AddComponent<TimedInactive>().duration = kBannerSeconds;
    banner.SetActive(false);
    return banner;
}

void Workout(engine::Transform& root, GameUIControl& ui) {
    ui.shisu = &Value("Speed", root, {-860, 400, 0}, "速度");
    ui.licheng = &Value("Distance", root, {-860, 340, 0}, "里程(米)");
    ui.shichang = &Value("Time", root, {-860, 280, 0}, "时长");
    ui.heartateLabel = &Value("HeartRate", root, {-860, 220, 0}, "心率");
    ui.tempoLabel = &Value("Tempo", root, {-860, 160, 0}, "频率");
    GameObject& heart = ViewBuilder::Node("HeartIcon", root, {-380, 220, 0});
    auto& cycler = heart.AddComponent<TamsuTimeSprite>();
    cycler.sprite = &ViewBuilder::Sprite(heart, "heart_1", 48, 48, kHudDepth);
    cycler.spritenames = {"heart_1", "heart_2"};
    // The cycler starts disabled, so the icon rests on heart_1 until it is enabled.
    cycler.SetEnabled(false);
    ui.hearrateSptire = &cycler;
}

void Chat(engine::Transform& root, GameUIControl& ui) {
    // Five lines fit between the workout values and the input.
    ui.zuo = &ViewBuilder::Node("ChatLines", root, {-520, 170, 0});
    // This is the template's name, not an object; the lines belong under the ChatLines node above.
    ui.liaotiankuang = PartnerScenes::chatLine;
    GameObject& field = ViewBuilder::Node("ChatInput", root, {-300, -440, 0});
    ViewBuilder::Sprite(field, "input_bg", 560, 90, kHudDepth);
    ViewBuilder::TouchArea(field);
    auto& input = field.AddComponent<engine::UIInput>();
    auto& label = ViewBuilder::Label(ViewBuilder::Node("Label", field.transform()), "", 520, 80,
                                     kHudDepth + 1, FontSizes::kBody);
    input.SetLabel(&label);
    input.SetDefaultText("说点什么…");
    // The same label is both the input's display and a field of the control, so the two share one
    // text.
    ui.fasongkuang = &label;
    ui.fasongkuangin = &input;
    GameObject& send = ViewBuilder::Node("SendButton", root, {80, -440, 0});
    ViewBuilder::Sprite(send, "button", 180, 90, kHudDepth);
    ViewBuilder::TouchArea(send);
    ViewBuilder::Label(ViewBuilder::Node("Label", send.transform()), "发送", 160, 80, kHudDepth + 1,
                       FontSizes::kCaption);
    // The handler is bound by its name as a string, so renaming the method means changing this
    // line too; the compiler does not connect them.
    send.AddComponent<EventButton>().events.Add(ui, "Fasongxinxi");
}

// The batch's figures right of the avatar, between the two banners above and the winners below.
void Packets(engine::Transform& root, GameUIControl& ui) {
    ui.hongbaozongshu = &Value("PacketCount", root, {200, 90, 0}, "红包总数");
    ui.yiqianghongbao = &Value("PacketsTaken", root, {200, 35, 0}, "已抢红包");
    ui.wodehongbao = &Value("MyPackets", root, {200, -20, 0}, "我的红包");
    ui.daojishilabel = &Value("Countdown", root, {200, -75, 0}, "倒计时");
    // Replaces the "0" that Value gives every new label.
    ui.daojishilabel->SetText("00:00");
    ui.hongbaohuode = &ViewBuilder::Node("Winners", root, {340, -200, 0});
    ui.hongbaohuodekuang = PartnerScenes::winnerLine;
    // The banners are 140 high and their positions 140 apart, so they meet without overlapping
    // when both are shown.
    ui.qiangwanobj = &Banner("QiangWan", root, {0, 190, 0}, "本轮红包已抢完");
    ui.hongbaoObj = &Banner("HongBaoLaiLe", root, {0, 330, 0}, "红包来啦！快去抢吧");
}

// The points of group g, spread evenly along the loop that runs along its start row.
std::vector<Vector3> GroupPoints(std::size_t g) {
    // Works in two passes: the first measures each leg and the perimeter, the second turns evenly
    // spaced distances along the loop into positions. g has to be a valid index of both world
    // tables.
    const world::Loop& loop = world::kLoops[g];
    std::vector<float> legs;
    float perimeter = 0;
    for (std::size_t i = 0; i < loop.corners.size(); ++i) {
        const world::Point& a = loop.corners[i];
        // The modulo closes the loop: with four corners, the last leg runs from corner 3 back to
        // corner 0.
        const world::Point& b = loop.corners[(i + 1) % loop.corners.size()];
        legs.push_back(std::hypot(b.x - a.x, b.z - a.z));
        perimeter += legs.back();
    }
    std::vector<Vector3> points;
    const int count = world::kRedPacketPoints[g];
    for (int k = 0; k < count; ++k) {
        // The half step centres each point in its share. A perimeter of 100 with 4 points gives
        // 12.5, 37.5, 62.5 and 87.5, so the gap across the start is also 25. It also keeps the
        // distance below the perimeter, which stops the walk below before it runs past the last
        // leg.
        float along = perimeter * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        // The walk subtracts whole legs until the rest fits. With legs 40, 10, 40 and 10, a
        // distance of 62.5 leaves 22.5, then 12.5 on leg 2, and t is 0.3125. A leg of length zero
        // is skipped on the way, so the division below is by a positive length as long as the loop
        // has any length.
        std::size_t leg = 0;
        while (along > legs[leg]) along -= legs[leg++];
        const world::Point& a = loop.corners[leg];
        const world::Point& b = loop.corners[(leg + 1) % loop.corners.size()];
        const float t = along / legs[leg];
        const float x = a.x + (b.x - a.x) * t;
        const float z = a.z + (b.z - a.z) * t;
        // A loop on water uses the constant water level; on land the height is looked up per
        // point, so packets follow the terrain.
        const float ground = loop.onWater ? world::kWaterLevel : world::GroundHeight(x, z);
        points.push_back({x, ground + kPacketHeight, z});
    }
    return points;
}

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float length) {
    // A clip already known under this name wins, and length is then ignored; it counts only when a
    // new clip has to be registered.
    auto clip = engine::AudioClip::Find(name);
    return clip ? clip : engine::AudioClip::Register(name, length);
}

}  // namespace

void RegisterHudTemplates() {
    // Builder functions are registered here, so no line or packet is created yet.
    engine::Templates::Register(PartnerScenes::chatLine, &ChatLine);
    engine::Templates::Register(PartnerScenes::winnerLine, &WinnerLine);
    engine::Templates::Register(PartnerScenes::redPacket, &RedPacket);
}

void BuildHud(engine::Transform& root, GameUIControl& ui) {
    // The builders write separate fields of ui and do not read each other's.
    Workout(root, ui);
    ui.noticeLabel = &Text("Notice", root, {0, 500, 0}, "", 900, FontSizes::kCaption);
    Chat(root, ui);
    Packets(root, ui);
}

void BuildRedPacketWorld(GameUIControl& ui) {
    GameObject& positions = GameObject::Create("HongBaoPositions");
    // The control's array sets the number of groups, so the world tables need at least as many
    // entries. Groups are numbered from 1 and points from 0: the first is Group1/Point0.
    for (std::size_t g = 0; g < ui.hongbaoPositions.size(); ++g) {
        GameObject& group = GameObject::Create("Group" + std::to_string(g + 1), &positions.transform());
        int k = 0;
        for (const Vector3& at : GroupPoints(g))
            GameObject::Create("Point" + std::to_string(k++), &group.transform()).transform().SetPosition(at);
        ui.hongbaoPositions[g] = &group;
    }
    // An empty parent that keeps the packets apart from the placement points.
    ui.hongbaoPar = &GameObject::Create("HongBaoPar");
    ui.objhongbao = PartnerScenes::redPacket;

    GameObject& sounds = GameObject::Create("AudioController");
    auto& audio = sounds.AddComponent<AudioController>();
    audio.audioTemplate = gamekit::KitTemplates::audioSource;
    audio.qiangdaohongbao = Clip("qiangdaohongbao", kQiangDaoLength);
    audio.HongBaoStart = Clip("HongBaoStart", kHongBaoStartLength);

    auto& effects = GameObject::Create("SpecialEfficiencyControl").AddComponent<SpecialEfficiencyControl>();
    GameObject& effect = GameObject::Create("hbcxObj", &effects.transform());
    // Set as a world position, 6 units up, whatever the parent's own place is.
    effect.transform().SetPosition({0, 6, 0});
    effect.transform().SetLocalScale({3, 3, 3});
    effect.AddComponent<engine::Renderer>().material().color = engine::Color(1, 0.85f, 0.1f);
    effect.AddComponent<TimedInactive>().duration = kBannerSeconds;
    // Only the child is switched off; the object carrying SpecialEfficiencyControl stays active
    // and keeps a reference to it.
    effect.SetActive(false);
    effects.hbcxObj = &effect;
}

}  // namespace partner
