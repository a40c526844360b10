/*
 * Builds the race scene in code. BuildRace first creates the camera and one control object holding
 * the stage, the game control and the client, then passes these to helpers that create the boats
 * and the screen parts and store pointers to them in the stage, the game control or the comment
 * source. Notices, table rows, the end view and the sound are left inactive and both boat controls
 * disabled, for other code to switch on through those pointers. Screen positions count from the
 * centre of the canvas.
 */
#pragma once
// The race scene of RoomRaceScenes: the camera over the start, the course, the boats of the six
// seats, the race control, the stage, the boat sync, the bullet comments, and the race screen for
// the 1080 × 1920 design canvas: the values and the target at the top, the progress bar, the live
// ranking, the wait notice, ready and go, the indicators, the talk panel, and the end view with a
// like toggle in every row. Only the family's scenes source includes this.

#include <string>
#include <tuple>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/common/BGDRBarrageControl.h"
#include "games/rooms/common/BarrageCreate.h"
#include "games/rooms/common/ButtonSendLike.h"
#include "games/rooms/common/GameClient.h"
#include "games/rooms/common/GameControl.h"
#include "games/rooms/common/NetPlayerControl.h"
#include "games/rooms/common/PlayerControl.h"
#include "games/rooms/common/RaceCourse.h"
#include "games/rooms/common/RoomRaceScenes.h"
#include "games/rooms/common/RoomViewParts.h"
#include "games/rooms/common/StageControl.h"
#include "games/rooms/common/TalkButtons.h"

namespace rooms::race {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Parts = RoomViewParts;

constexpr int kScreenWidth = 1080;
constexpr const char* kRaceSound = "RoomRaceWater";
constexpr float kRaceSoundLength = 8;
constexpr int kCommentCharacters = 30;
// Half of this width also places the comment container in Talk: it stands at 1080 / 2 - startX +
// 640 / 2 = 860 - startX, so a label at startX has its centre at 860 and its left edge at 540, the
// right edge of the screen.
constexpr int kCommentWidth = 640;
constexpr engine::Color kCommentColor{1.f, 0.92f, 0.4f, 1.f};
constexpr engine::Color kWarningColor{1.f, 0.55f, 0.45f, 1.f};

// One bullet comment: a label that drifts left across the screen; hidden until it is placed.
inline GameObject& BarrageLabel(Transform* parent) {
    GameObject& object = GameObject::Create("Barrage", parent);
    auto& label = object.AddComponent<engine::UILabel>();
    label.SetDimensions(kCommentWidth, 72);
    label.SetFontSize(Parts::kBodyFont + 4);
    label.SetColor(kCommentColor);
    label.SetDepth(3);
    object.AddComponent<BGDRBarrageControl>();
    object.SetActive(false);
    return object;
}

// The view over the start before the race: the follow camera takes over at the ready step.
inline engine::SmoothFollow& Camera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().SetFieldOfView(60);
    // The midpoint of the lanes, with lane 0 at x 0. The cast comes before the division, so six
    // lanes give 5 / 2 = 2.5 lane widths and not 2.
    const float middle = RaceCourse::kLaneWidth * static_cast<float>(RaceCourse::kLanes - 1) / 2;
    eye.transform().SetPosition(Vector3(middle, 20, -30));
    eye.transform().LookAt(Vector3(middle, 0, 30));
    auto& follow = eye.AddComponent<engine::SmoothFollow>();
    follow.SetDistance(11);
    follow.SetHeight(5);
    follow.SetEnabled(false);
    return follow;
}

// The looping race sound on an object of its own, returned inactive. BuildRace stores the object
// itself, not the source, in stage.audios.
inline GameObject& Sounds() {
    GameObject& audios = GameObject::Create("Audios");
    auto& source = audios.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Register(kRaceSound, kRaceSoundLength));
    source.SetLoop(true);
    audios.SetActive(false);
    return audios;
}

// Puts two boats into every lane, one for a man and one for a woman, and files them under the lane
// number in playerMans and playerWomans, so the lane and the choice of array are enough to find a
// figure. Both arrays need at least RaceCourse::kLanes places.
template <class Family>
void Boats(GameControl<Family>& game) {
    Transform& course = GameObject::Create("Course").transform();
    RaceCourse::BuildWater(course);
    Transform& boats = GameObject::Create("Boats").transform();
    for (int lane = 0; lane < RaceCourse::kLanes; ++lane) {
        // Built once per lane, outside the inner loop, because both boats of the lane follow the
        // same path.
        Transform& path = RaceCourse::BuildPath(course, lane);
        for (const bool woman : {false, true}) {
            GameObject& boat = RaceCourse::BuildBoat(boats, lane, woman);
            // Relies on BuildBoat giving each boat a child named NameText; a boat without it would
            // break here.
            auto* name = boat.transform().Find("NameText")->gameObject().GetComponent<engine::TextMesh>();
            auto* strokes = boat.GetComponent<engine::Animation>();
            // Each boat carries a control for the own user and one for a remote user. They share
            // the name text and the animation, so both start disabled; with both enabled, two
            // components would work on one boat.
            auto& own = boat.AddComponent<typename Family::PlayerControl>();
            own.path = &path;
            own.pathName = RaceCourse::kPathName;
            own.nodeTag = RaceCourse::kNodeTag;
            own.nameText = name;
            own.myAnimation = strokes;
            own.SetEnabled(false);
            auto& remote = boat.AddComponent<NetPlayerControl>();
            remote.nameText = name;
            remote.myAnimation = strokes;
            remote.SetEnabled(false);
            (woman ? game.playerWomans : game.playerMans)[static_cast<std::size_t>(lane)] = &boat;
        }
    }
}

// A value of the machine or the race under its caption.
inline engine::UILabel& Value(Transform& parent, const std::string& name, const std::string& caption, float x,
                              float y) {
    // The caption stands 60 units above its value: a value at y 700 has its caption at 760.
    Parts::Label(parent, name + "Caption", caption, Vector3(x, y + 60, 0), 250);
    return Parts::Label(parent, name, "0", Vector3(x, y, 0), 250, Parts::kCaptionFont);
}

template <class Family>
void TopBar(Transform& ui, StageControl<Family>& stage, GameControl<Family>& game) {
    // With a height of 320 around y 800 the background spans 640 to 960, the upper edge of a
    // canvas 1920 high.
    ViewBuilder::Sprite(ViewBuilder::Node("TopBar", ui, Vector3(0, 800, 0)), "hud_bg", kScreenWidth, 320, 0)
        .SetColor(engine::Color(0, 0, 0, 0.55f));
    // The call goes through Family, so a family that declares its own AddExitButton gets that one
    // instead of the RoomFamily default at the end.
    Family::AddExitButton(Parts::Button(ui, "Exit", "退出", Vector3(-430, 890, 0), 180), game);
    stage.labelTime = &Value(ui, "Time", "用时", 0, 850);
    stage.labelTime->SetText("00:00");
    // The same layout as Value at y 850, with the caption at 910, but made from two labels so that
    // the target starts empty instead of showing "0".
    Parts::Label(ui, "TargetCaption", "目标", Vector3(400, 910, 0), 250);
    stage.targetLabel = &Parts::Label(ui, "Target", "", Vector3(400, 850, 0), 250, Parts::kCaptionFont);
    stage.labelDistance = &Value(ui, "Distance", "距离(米)", -390, 700);
    stage.labelSPM = &Value(ui, "SPM", "桨频", -130, 700);
    stage.labelCalories = &Value(ui, "Calories", "卡路里", 130, 700);
    stage.labelBPM = &Value(ui, "BPM", "心率", 390, 700);

    GameObject& bar = ViewBuilder::Node("Progress", ui, Vector3(0, 625, 0));
    ViewBuilder::Sprite(bar, "bar_bg", 960, 28, 1);
    engine::UISprite& fill =
        ViewBuilder::Sprite(ViewBuilder::Node("Foreground", bar.transform()), "bar_fg", 960, 28, 2);
    // A Filled sprite keeps its full size and draws only a share of itself, so the bar can grow
    // sideways without its picture being stretched.
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fill);
    progress.SetValue(0);
    stage.completeProgress = &progress;
}

// Builds the rows up front and hides them, so that a later ranking only needs to set texts and
// show as many rows as there are racers. Row r carries place r + 1 from the start, while its name
// and distance are empty.
template <class Family>
void Ranking(Transform& ui, StageControl<Family>& stage) {
    GameObject& panel = Parts::Panel(ui, "Rank", Vector3(-300, 340, 0), 460, 500, "rank_bg", false, 1);
    panel.GetComponent<engine::UISprite>()->SetColor(engine::Color(0, 0, 0, 0.5f));
    Parts::Label(panel.transform(), "Title", "实时排名", Vector3(0, 210, 0), 420);
    for (int r = 0; r < StageControl<Family>::kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Rows step down by 66 from 140: row 1 is at 74, and with six rows the last is at -190,
        // still above the panel's lower edge at -250.
        GameObject& row = ViewBuilder::Node("Row " + std::to_string(r), panel.transform(),
                                            Vector3(0, 140 - 66 * static_cast<float>(r), 0));
        // Taken as centred on their x, the columns stay apart: place -220 to -160, name -150 to
        // 90, distance 95 to 225, inside the panel's half width of 230.
        stage.rankLabels[i] =
            &Parts::Label(row.transform(), "Place", std::to_string(r + 1), Vector3(-190, 0, 0), 60, 40);
        stage.rankNameLabels[i] = &Parts::Label(row.transform(), "Name", "", Vector3(-30, 0, 0), 240, 40);
        stage.rankDistanceLabels[i] =
            &Parts::Label(row.transform(), "Distance", "", Vector3(160, 0, 0), 130, 40);
        row.SetActive(false);
        stage.rankList[i] = &row;
    }
    stage.rank = &panel;
}

// Creates the notices in the middle of the screen and the two connection indicators near the
// bottom. The wait label, ready and go stand at the same point, so showing two of them at once
// would print one over the other.
template <class Family>
void Notices(Transform& ui, StageControl<Family>& stage) {
    engine::UILabel& wait =
        Parts::Label(ui, "Wait", "等待其他选手进入比赛…", Vector3(0, 60, 0), 960, Parts::kCaptionFont, 6);
    // As a child of the label the backdrop appears and disappears with it; depth 5 keeps it behind
    // the text at depth 6.
    ViewBuilder::Sprite(ViewBuilder::Node("Backdrop", wait.transform()), "tips_bg", 1000, 150, 5);
    wait.gameObject().SetActive(false);
    stage.waitLabel = &wait;

    GameObject& backdrop =
        Parts::Panel(ui, "ReadyGoBg", Vector3(0, 60, 0), kScreenWidth, 360, "readygo_bg", false, 5);
    backdrop.GetComponent<engine::UISprite>()->SetColor(engine::Color(0, 0, 0, 0.5f));
    stage.readyGoBg = &backdrop;
    // The tuples hold the addresses of the stage's fields, so one loop can fill both. The labels
    // hang on the screen root and not on the backdrop, which therefore has to be switched
    // separately.
    for (const auto& [field, name, text] :
         {std::tuple{&stage.ready, "Ready", "准备"}, std::tuple{&stage.go, "Go", "开始!"}}) {
        engine::UILabel& label = Parts::Label(ui, name, text, Vector3(0, 60, 0), 900, 120, 6);
        label.gameObject().SetActive(false);
        *field = &label.gameObject();
    }

    // The return type is written out because a deduced one would drop the reference, and the stage
    // needs the address of the object in the scene.
    const auto indicator = [&](const std::string& name, const std::string& text, float y) -> GameObject& {
        GameObject& shown = Parts::Panel(ui, name, Vector3(0, y, 0), 1000, 80, "warning_bg", false, 5);
        shown.GetComponent<engine::UISprite>()->SetColor(engine::Color(0, 0, 0, 0.6f));
        Parts::Label(shown.transform(), "Label", text, Vector3::zero(), 960, 40, 6).SetColor(kWarningColor);
        return shown;
    };
    // Each indicator is 80 high, so the two, at -640 and -730, leave a gap of 10 between them.
    stage.bleConncet = &indicator("BleConnect", "划船机未连接：数字键 0–6 调速度", -640);
    stage.gameServer = &indicator("GameServer", "游戏服务器未连接", -730);
}

// Connects the comment controls: Send gets the input field, the Talk button gets the hidden panel,
// and the comment source gets the container for its labels.
template <class Family>
void Talk(Transform& ui, BarrageCreate<Family>& barrage) {
    GameObject& panel = ViewBuilder::Node("TalkPanel", ui, Vector3(-110, -860, 0));
    engine::UIInput& input =
        Parts::Input(panel.transform(), "Input", Vector3(-140, 0, 0), 560, "说点什么…", kCommentCharacters);
    Parts::Button(panel.transform(), "Send", "发送", Vector3(250, 0, 0), 180)
        .AddComponent<typename Family::ButtonSendBarrage>()
        .input = &input;
    panel.SetActive(false);
    // This button hangs on the screen root, not on the panel; inside the panel it would be hidden
    // too and could not open it.
    Parts::Button(ui, "Talk", "弹幕", Vector3(430, -860, 0), 180).AddComponent<BGDRButtonShowTalk>().talk =
        &panel;

    // The comments enter at the right edge of the screen: the container stands so far right that a
    // label at startX is just outside it.
    GameObject& comments = ViewBuilder::Node(
        "Barrages", ui, Vector3(kScreenWidth / 2.f - barrage.startX + kCommentWidth / 2.f, 0, 0));
    // Depth 8 draws the comments under the end view, whose panel has depth 10.
    comments.AddComponent<engine::UIPanel>().SetDepth(8);
    barrage.parent = &comments.transform();
}

// Builds the hidden result table: headers, one hidden row per place with its like toggle, and the
// way back to the hall. The stage receives the labels and toggles by row index, so index i means
// the same row in each of its end arrays.
template <class Family>
void EndView(Transform& ui, StageControl<Family>& stage, GameControl<Family>& game) {
    GameObject& view = ViewBuilder::Node("EndView", ui);
    view.AddComponent<engine::UIPanel>().SetDepth(10);
    GameObject& mask = ViewBuilder::Node("Mask", view.transform());
    // The mask covers the full canvas and has a touch area, so that touches beside the box do not
    // reach the race buttons below.
    ViewBuilder::Sprite(mask, "mask", kScreenWidth, 1920, 0).SetColor(engine::Color(0, 0, 0, 0.6f));
    ViewBuilder::TouchArea(mask);
    ViewBuilder::Sprite(ViewBuilder::Node("Box", view.transform()), "panel_bg", 1020, 1240, 1);
    Parts::Label(view.transform(), "Title", "比赛结果", Vector3(0, 540, 0), 800, Parts::kTitleFont);
    struct Column {
        const char* caption;
        float x;
        int width;
    };
    // Headers and rows both read x and width from here, which keeps them aligned. Taken as
    // centred, the columns do not overlap: -490 to -370, -370 to -90, -80 to 120, 120 to 280 and
    // 280 to 480, inside the box's half width of 510.
    const Column columns[] = {{"名次", -430, 120},
                              {"选手", -230, 280},
                              {"距离(米)", 20, 200},
                              {"用时", 200, 160},
                              {"点赞", 380, 200}};
    for (const Column& column : columns)
        Parts::Label(view.transform(), std::string("Header ") + column.caption, column.caption,
                     Vector3(column.x, 440, 0), column.width);
    for (int r = 0; r < StageControl<Family>::kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Rows step down by 125 from 330; with six rows the last is at -295, clear of the button
        // at -470.
        GameObject& row = ViewBuilder::Node("Row " + std::to_string(r), view.transform(),
                                            Vector3(0, 330 - 125 * static_cast<float>(r), 0));
        Parts::Label(row.transform(), "Place", std::to_string(r + 1), Vector3(columns[0].x, 0, 0),
                     columns[0].width);
        stage.endNameLabels[i] =
            &Parts::Label(row.transform(), "Name", "", Vector3(columns[1].x, 0, 0), columns[1].width);
        stage.endDistanceLabels[i] =
            &Parts::Label(row.transform(), "Distance", "", Vector3(columns[2].x, 0, 0), columns[2].width);
        stage.endTimeLabels[i] =
            &Parts::Label(row.transform(), "Time", "", Vector3(columns[3].x, 0, 0), columns[3].width);
        // The toggle and its count share the last column: the sprite at 340 spans 295 to 385, and
        // the count, 90 further right at 430, spans 390 to 470.
        GameObject& like = ViewBuilder::Node("Like", row.transform(), Vector3(columns[4].x - 40, 0, 0));
        ViewBuilder::Sprite(like, ButtonSendLike<Family>::kNotLikedSprite, 90, 90, 4);
        ViewBuilder::TouchArea(like);
        Parts::Label(like.transform(), "Caption", "赞", Vector3::zero(), 80, Parts::kBodyFont, 5);
        // The name of the count label and the starting sprite come from ButtonSendLike's own
        // constants, so a change there carries over to the objects built here.
        Parts::Label(like.transform(), ButtonSendLike<Family>::kCountLabel, "0", Vector3(90, 0, 0), 80,
                     Parts::kBodyFont, 5);
        stage.endLike[i] = &like.AddComponent<typename Family::ButtonSendLike>();
        row.SetActive(false);
    }
    // The target method is given as text, so a rename of BackToHall in the game control has to be
    // repeated here; the compiler would not notice.
    Parts::Button(view.transform(), "BackToHall", "返回大厅", Vector3(0, -470, 0), 480)
        .AddComponent<EventButton>()
        .events.Add(game, "BackToHall");
    view.SetActive(false);
    stage.endView = &view;
}

}  // namespace rooms::race

namespace rooms {

// The default exit triggers the same BackToHall event as the button of the end view.
template <class Self>
void RoomFamily<Self>::AddExitButton(engine::GameObject& button, engine::Component& game) {
    button.AddComponent<EventButton>().events.Add(game, "BackToHall");
}

// The stage and the game control must exist before the helpers run, because these write their
// results straight into both. The screen root comes before the screen parts, which hang on it.
template <class Family>
void RoomRaceScenes<Family>::BuildRace() {
    engine::SmoothFollow& follow = race::Camera();
    engine::GameObject& control = engine::GameObject::Create("RaceControl");
    auto& stage = control.AddComponent<typename Family::StageControl>();
    auto& game = control.AddComponent<typename Family::GameControl>();
    game.gameClient = &control.AddComponent<typename Family::GameClient>();
    stage.myCamera = &follow;
    stage.audios = &race::Sounds();
    race::Boats<Family>(game);

    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    auto& barrage =
        engine::GameObject::Create("BarrageCreate").AddComponent<typename Family::BarrageCreate>();
    barrage.labelBarrage = BarrageTemplate();
    race::TopBar<Family>(root.transform(), stage, game);
    race::Ranking<Family>(root.transform(), stage);
    race::Notices<Family>(root.transform(), stage);
    race::Talk<Family>(root.transform(), barrage);
    race::EndView<Family>(root.transform(), stage, game);
    // Comes last, when the objects and their links are in place, so that a family's additions can
    // build on them.
    Family::AddRacePieces();
}

}  // namespace rooms
