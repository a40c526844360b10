// The partner world's overlay offline: the workout values, the heart rate, the notice, the chat
// wait and the chat lines, the red-packet placement, counts and countdown, the packets' bobbing
// and the red-packet sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/Hongbao.h"
#include "games/online/partner/TamsuGlobal.h"
#include "games/online/partner/TamsuTimeSprite.h"
#include "tests/games/online/partner/PartnerWorldFixture.h"

namespace partner::testing {
namespace {

// Looks the control up on each call instead of keeping a reference, so the cases that call World
// again do not hold on to an earlier instance.
GameUIControl& Ui() {
    return *GameUIControl::s_instance.get();
}

// Gives the label texts in child order, so index 0 is the first child. Each child must carry a
// UILabel, as the component is used without a check.
std::vector<std::string> LineTexts(engine::GameObject& parent) {
    std::vector<std::string> texts;
    for (engine::Transform* line : parent.transform().children())
        texts.push_back(line->gameObject().GetComponent<engine::UILabel>()->text());
    return texts;
}

// Every record shares id 3 and 1.5 of money, so tests tell packets apart by index. A packet counts
// as not taken unless isgrab is passed.
TamsuGlobal::RedPacket Packet(std::int32_t index, std::int32_t type, std::int32_t position,
                              std::int16_t isgrab = 0) {
    return {.id = 3, .index = index, .money = 1.5f, .position = position, .isgrab = isgrab, .type = type};
}

TEST_F(PartnerWorldTest, TheWorkoutValuesAndTheUsersOnlineShowEveryFrame) {
    World(208);
    KelvoGlobal::playerDeviceSpeed = 12.34f;
    KelvoGlobal::playerStatistics.Distance = 1234.6f;
    KelvoGlobal::tempo = 66;
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 01:02:05 below.
    Ui().jishi = 3725;
    Step();
    EXPECT_EQ(Ui().shichang->text(), "01:02:05");
    EXPECT_EQ(Ui().shisu->text(), "12.3");
    // Rounded, not cut off: 1234.6 would otherwise show as 1234.
    EXPECT_EQ(Ui().licheng->text(), "1235");
    EXPECT_EQ(Ui().tempoLabel->text(), "66");
    EXPECT_EQ(Ui().zaixianrenshu->text(), "1");
}

TEST_F(PartnerWorldTest, TheHeartRateFollowsTheRowingMachinesBandState) {
    struct Case {
        std::int32_t deviceType;
        std::int32_t shstate;
        std::int32_t heartrate;
        const char* shown;
        bool iconRuns;
    };
    // On 209 the band state decides: 1 runs the icon but shows 0, 2 shows the rate, and 0 does
    // neither although a rate of 88 is set. On 208 the state has no say, as 75 shows in state 0. A
    // rate of 0 stops the icon on both, even in state 2.
    for (const Case& c :
         {Case{209, 1, 88, "0", true}, Case{209, 2, 88, "88", true}, Case{209, 0, 88, "0", false},
          Case{209, 2, 0, "0", false}, Case{208, 0, 75, "75", true}, Case{208, 2, 0, "0", false}}) {
        SCOPED_TRACE(std::to_string(c.deviceType) + " " + std::to_string(c.shstate));
        World(c.deviceType);
        KelvoGlobal::shstate = c.shstate;
        KelvoGlobal::heartrate = c.heartrate;
        Step();
        EXPECT_EQ(Ui().heartateLabel->text(), c.shown);
        EXPECT_EQ(Ui().hearrateSptire->enabled(), c.iconRuns);
    }
}

TEST_F(PartnerWorldTest, TheNoticeLabelFollowsTheWorldsNotice) {
    World(208);
    EXPECT_EQ(Ui().noticeLabel->text(), "");
    // Only the global is written. One frame later the label and the control's own notice must both
    // hold the text.
    TamsuGlobal::notice = "今晚八点红包雨";
    Step();
    EXPECT_EQ(Ui().noticeLabel->text(), "今晚八点红包雨");
    EXPECT_EQ(Ui().notice, "今晚八点红包雨");
}

TEST_F(PartnerWorldTest, ASendEmptiesTheInputAndTheNextWaits10s) {
    World(208);
    engine::UIInput& input = *Ui().fasongkuangin;
    input.SetValue("你好");
    Ui().Fasongxinxi();  // offline: the line is lost, the wait starts all the same
    EXPECT_EQ(input.value(), "");
    EXPECT_NE(Ui().fasongkuang->text(), "你好");  // empty, or the input's placeholder
    EXPECT_FALSE(Ui().kefasong);
    input.SetValue("再说一句");
    // 9.5 s stays inside the wait; the 0.6 s further down bring it to 10.1 s, just past the end.
    StepSeconds(9.5f);
    Ui().Fasongxinxi();
    EXPECT_EQ(input.value(), "再说一句");  // within 10 s: nothing happens
    StepSeconds(0.6f);
    EXPECT_TRUE(Ui().kefasong);
    // The elapsed time is back at 0 when the wait ends, so the next wait runs its full length.
    EXPECT_FLOAT_EQ(Ui().fasongjiange, 0);
    Ui().Fasongxinxi();
    EXPECT_EQ(input.value(), "");
}

TEST_F(PartnerWorldTest, ChatLinesAreRedrawnShortlyAfterArrivalWithTheirMarkupEscaped) {
    World(208);
    TamsuGlobal::AddChatLine({"[FF0000]小红", "大家好"});
    TamsuGlobal::AddChatLine({"小刚", "[b]冲[-]"});
    // Raised by hand, as no server delivers a line in this test. The redraw is then due between
    // 0.1 s, when there are still no children, and 0.25 s, when both lines stand.
    Ui().getMessage = true;
    StepSeconds(0.1f);
    EXPECT_EQ(Ui().zuo->transform().childCount(), 0);
    StepSeconds(0.15f);
    ASSERT_EQ(Ui().zuo->transform().childCount(), 2);
    const std::vector<std::string> texts = LineTexts(*Ui().zuo);
    // Ties the label to ChatLineText; the three checks after it pin the format itself, so a
    // mistake inside that function would not pass by agreeing with itself.
    EXPECT_EQ(texts[0], GameUIControl::ChatLineText("[FF0000]小红", "大家好"));
    EXPECT_EQ(texts[0].rfind("[b]", 0), 0u);
    EXPECT_NE(texts[0].find("[-]:[00F4FF]大家好[-]"), std::string::npos);
    EXPECT_EQ(texts[0].find("[b][FF0000]"), std::string::npos);  // the name's colour is no colour
    engine::Transform* second = Ui().zuo->transform().GetChild(1);
    EXPECT_EQ(second->name(), "zuo1");
    EXPECT_EQ(second->localPosition().y, -110 - 95);
}

TEST_F(PartnerWorldTest, EachPacketGoesToThePointItsRecordNames) {
    World(208);
    // Positions 8 and -1 name no point, so records 5 and 6 are dropped. The type 0 packets 0 to 3
    // land in groups 0, 1, 2 and 0, while types 2 and 3 land in groups 1 and 2 whatever their
    // index.
    TamsuGlobal::redPacketList = {Packet(0, 0, 0), Packet(1, 0, 1), Packet(2, 0, 2),  Packet(3, 0, 3),
                                  Packet(4, 2, 3), Packet(5, 1, 8), Packet(6, 3, -1), Packet(7, 3, 7)};
    Ui().SpawnHongBao();
    struct Expected {
        std::size_t group;
        int point;
    };
    const std::vector<Expected> expected = {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 3}, {2, 7}};
    engine::Transform& packets = Ui().hongbaoPar->transform();
    ASSERT_EQ(packets.childCount(), static_cast<int>(expected.size()));  // two name no point
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        // k counts spawned packets, not records: after the two dropped ones, child 5 is record 7,
        // in group 2 at point 7.
        const engine::Transform* point =
            Ui().hongbaoPositions[expected[k].group]->transform().GetChild(expected[k].point);
        engine::Transform* packet = packets.GetChild(static_cast<int>(k));
        EXPECT_LT(engine::Vector3::Distance(packet->position(), point->position()), 1e-4f);
    }
    EXPECT_EQ(packets.GetChild(4)->gameObject().GetComponent<hongbao>()->index, 4);
    EXPECT_EQ(packets.GetChild(4)->gameObject().GetComponent<hongbao>()->id, 3);
    EXPECT_TRUE(log().Contains("names no point"));
}

TEST_F(PartnerWorldTest, TheCountdownShowsMinutesAndSecondsAndStopsAt00_00) {
    World(208);
    Ui().daojishi = 125;
    Step();
    EXPECT_EQ(Ui().daojishilabel->text(), "02:04");  // 125 less one frame
    // The half second to spare survives the one frame taken off, so the whole seconds still read
    // 125, which is 02:05.
    Ui().daojishi = 125.5f;
    Step();
    EXPECT_EQ(Ui().daojishilabel->text(), "02:05");
    // Longer than the 125.5 s set above, so the count has run out; the extra second after it shows
    // that it does not go below zero.
    StepSeconds(126);
    EXPECT_EQ(Ui().daojishilabel->text(), "00:00");
    StepSeconds(1);
    EXPECT_EQ(Ui().daojishilabel->text(), "00:00");
}

TEST_F(PartnerWorldTest, TheAllTakenBannerShowsOncePerAllTakenState) {
    World(208);
    engine::GameObject& banner = *Ui().qiangwanobj;
    TamsuGlobal::redPacketList = {Packet(0, 1, 0, 1), Packet(1, 1, 1)};
    Step();
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_EQ(Ui().hongbaozongshu->text(), "2");
    EXPECT_EQ(Ui().yiqianghongbao->text(), "1");
    TamsuGlobal::redPacketList[1].isgrab = 1;
    Step();
    EXPECT_TRUE(banner.activeSelf());
    // Hidden by hand while everything is still taken, so that showing it a second time would be
    // noticed in the next three frames.
    banner.SetActive(false);
    StepFrames(3);
    EXPECT_FALSE(banner.activeSelf());  // once for this state
    // One frame with a packet free ends the all-taken state. Without that Step the change would go
    // unseen and the banner would not be due again.
    TamsuGlobal::redPacketList[1].isgrab = 0;
    Step();
    TamsuGlobal::redPacketList[1].isgrab = 1;
    Step();
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(PartnerWorldTest, APacketBobsBetween0AndHalfAUnitByAHundredthPerFrame) {
    World(208);
    engine::GameObject& packet = engine::GameObject::Create("Packet");
    packet.AddComponent<hongbaomove>();
    float highest = 0;
    float lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float y = packet.transform().localPosition().y;
        highest = std::max(highest, y);
        // A new packet starts at 0, so the early frames would meet the lower bound without any way
        // down. At 0.01 a frame the top comes after about 50 frames and the bottom again after
        // about 100, within the 120 run. The tolerance of 0.011 is one step and a little.
        if (frame > 60)
            lowest = std::min(lowest, y);
    }
    EXPECT_NEAR(highest, 0.5f, 0.011f);
    EXPECT_NEAR(lowest, 0, 0.011f);
}

TEST_F(PartnerWorldTest, ThePacketSoundsAreOneShotsIn3DAtThePacketAndIn2D) {
    World(208);
    AudioController& audio = *AudioController::Instance.get();
    audio.PlayQiangDaoHongBao(100, {3, 1, 4});
    audio.PlayHongBaoStart(100);
    Step();
    // Each sound plays on a child object of its own under the controller, in the order of the
    // calls, which is why the children can be picked by index.
    ASSERT_EQ(audio.transform().childCount(), 2);
    auto* take = audio.transform().GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
    auto* start = audio.transform().GetChild(1)->gameObject().GetComponent<engine::AudioSource>();
    EXPECT_EQ(take->name(), "qiangdaohongbao");
    EXPECT_EQ(take->spatialBlend(), 1);
    EXPECT_EQ(take->volume(), 1);  // 100, clamped
    EXPECT_LT(engine::Vector3::Distance(take->transform().position(), {3, 1, 4}), 1e-4f);
    EXPECT_EQ(start->name(), "HongBaoStart");
    EXPECT_EQ(start->spatialBlend(), 0);
    // Just past the end of the first clip its object must be gone, while the start sound, a longer
    // clip, is still there.
    StepSeconds(audio.qiangdaohongbao->length() + 0.05f);
    EXPECT_EQ(audio.transform().childCount(), 1);
    // Waits a whole clip length from here, though part of it has already played, so the second
    // sound is certainly over.
    StepSeconds(audio.HongBaoStart->length());
    EXPECT_EQ(audio.transform().childCount(), 0);
}

}  // namespace
}  // namespace partner::testing
