/*
 * Lays out everything flat that the match shows and hands it to the display control. Build creates
 * the game view, rules, countdown and result view in that order, writing labels and views into
 * PPCUIControl as it goes, and returns the few objects the scene still has to wire. Per-player
 * lists are filled in playerid order, so their indexes are player ids. Pictures are mostly
 * caption-driven: a sprite's name is looked up in a small map and the text shown over it. The
 * floating labels are registered as templates and created later by name.
 */
#include "games/solo/bumperboats/BumperScreens.h"

#include <string>

#include "app/kit/ViewBuilder.h"
#include "app/views/AppScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/UIPanel.h"
#include "games/common/KitViewParts.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/solo/bumperboats/BumperPool.h"
#include "games/solo/bumperboats/PPCDelayPlaySound.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCTweenPosition.h"
#include "games/solo/bumperboats/SpriteCaption.h"

namespace bumperboats {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using gamekit::RowingScreenParts;

// Shared by the rules, countdown and result overlays, which places them on one level.
constexpr int kOverlayDepth = 10;
// Distance in display units that a praise label travels upward from where it is created.
constexpr float kEffectRise = 120;
constexpr float kCheerSeconds = 2;
const Color kGold{1.f, 0.85f, 0.3f};

// The keys count from 1 while player ids count from 0: id 0 is found under "P1" and id 3 under
// "P4". Code that sets a result row's picture has to use these keys.
std::map<std::string, std::string> PlayerCaptions() {
    std::map<std::string, std::string> captions;
    for (int playerid = 0; playerid < PPCGlobal::kPlayers; ++playerid)
        captions["P" + std::to_string(playerid + 1)] = BumperPool::BoatName(playerid);
    return captions;
}

// A sprite with a caption over it that tells what its picture says.
engine::UISprite& CaptionedSprite(GameObject& object, int width, int height, int fontSize,
                                  std::map<std::string, std::string> captions) {
    // The sprite starts without a picture name; the caption's text depends on the name it is given
    // later.
    engine::UISprite& sprite = ViewBuilder::Sprite(object, "", width, height, 2);
    auto& caption = object.AddComponent<SpriteCaption>();
    caption.sprite = &sprite;
    caption.label =
        &RowingScreenParts::Text(object.transform(), "Caption", "", Vector3::zero(), width, fontSize, 4);
    // The map is taken by value and moved in, so each caption owns its table and callers may pass
    // temporaries.
    caption.captions = std::move(captions);
    return sprite;
}

GameObject& ExitButton(Transform& parent, const Vector3& at) {
    GameObject& exit = RowingScreenParts::Button(parent, "ExitButton", "返回首页", at, 280);
    // The button carries its own target scene, so the exit works without being bound to the match
    // controller.
    exit.AddComponent<gamekit::CommonButtonBack>().sceneName = AppScene::kName;
    return exit;
}

GameObject& BuildExplainView(Transform& ui, BumperScreens& screens) {
    GameObject& view = gamekit::KitViewParts::Overlay("ExplainView", &ui, kOverlayDepth);
    ViewBuilder::Sprite(view, "panel_bg", 1300, 760, 1);
    ViewBuilder::TouchArea(view);
    RowingScreenParts::Text(view.transform(), "Title", "欢乐碰碰船", Vector3(0, 280, 0), 1200,
                            RowingScreenParts::kCaptionFontSize)
        .SetColor(kGold);
    const char* rules[] = {"划船机划得越快，船跑得越快", "划船机的上键向左转，下键向右转（Ctrl + ↑ / ↓）",
                           "用船头撞到别的船 +10 分，被撞 −10 分", "把别的船顶到池边 +100 分",
                           "比赛 2 分钟，得分最多者获胜"};
    // Five rules at steps of 75 run from 170 down to -130, which leaves room above the start
    // button at -280. A longer list would need a smaller step.
    float y = 170;
    for (const char* rule : rules) {
        RowingScreenParts::Text(view.transform(), "Rule", rule, Vector3(0, y, 0), 1200);
        y -= 75;
    }
    // Only the pointer is kept here; the button does nothing until the scene binds it to
    // ShowGameUI.
    screens.startButton =
        &RowingScreenParts::Button(view.transform(), "StartButton", "开始比赛", Vector3(0, -280, 0));
    return view;
}

void ScoreRows(Transform& view, PPCUIControl& control) {
    GameObject& board = ViewBuilder::Node("Scores", view, Vector3(-760, 250, 0));
    ViewBuilder::Sprite(board, "hud_bar", 380, 360, 1).SetAlpha(0.8f);
    for (int playerid = 0; playerid < PPCGlobal::kPlayers; ++playerid) {
        // The rows sit at 120, 40, -40 and -120, evenly spread inside the board's height of 360.
        GameObject& row = ViewBuilder::Node("Score" + std::to_string(playerid), board.transform(),
                                            Vector3(0, 120 - 80.f * static_cast<float>(playerid), 0));
        ViewBuilder::Sprite(ViewBuilder::Node("Colour", row.transform(), Vector3(-160, 0, 0)), "", 30, 50, 2)
            .SetColor(BumperPool::BoatColor(playerid));
        RowingScreenParts::Text(row.transform(), "Name", BumperPool::BoatName(playerid), Vector3(-40, 0, 0),
                                180, 40);
        // Appending in loop order makes the index equal to the playerid. The firstTag list below
        // relies on the same order, so no row may be skipped in either.
        control.scoreLabels.emplace_back(
            &RowingScreenParts::Text(row.transform(), "ScoreValue", "0", Vector3(100, 0, 0), 100, 40));
        engine::UILabel& first =
            RowingScreenParts::Text(row.transform(), "FirstTag", "冠", Vector3(170, 0, 0), 50, 40);
        first.SetColor(kGold);
        // No boat leads at the start, so the mark begins hidden in each row.
        first.gameObject().SetActive(false);
        control.firstTag.emplace_back(&first.gameObject());
    }
}

GameObject& BuildGameView(Transform& ui, PPCUIControl& control) {
    GameObject& view = ViewBuilder::Node("GameView", ui);
    // The bar is 130 high and centred at 475, so its top edge lies at 540.
    GameObject& bar = ViewBuilder::Node("HeadUp", view.transform(), Vector3(0, 475, 0));
    ViewBuilder::Sprite(bar, "hud_bar", 1920, 130, 1).SetAlpha(0.85f);
    RowingScreenParts::Text(bar.transform(), "TimeCaption", "剩余时间", Vector3(-150, 0, 0), 240, 40);
    control.timeLabel = &RowingScreenParts::Text(bar.transform(), "TimeLabel", "00:00", Vector3(60, 0, 0),
                                                 240, RowingScreenParts::kCaptionFontSize);
    RowingScreenParts::Text(bar.transform(), "DistanceCaption", "距离", Vector3(330, 0, 0), 160, 40);
    control.distanceLabel = &RowingScreenParts::Text(
        bar.transform(), "DistanceLabel", "0M", Vector3(520, 0, 0), 260, RowingScreenParts::kCaptionFontSize);
    ExitButton(view.transform(), Vector3(-800, 475, 0));
    ScoreRows(view.transform(), control);

    GameObject& last = ViewBuilder::Node("OverCountdown", view.transform(), Vector3(0, 150, 0));
    // The picture names "s5" to "s1" are the keys the display has to set during the final seconds;
    // the map turns them into the digits.
    control.overCountdownSprite = &CaptionedSprite(
        last, 240, 240, 180, {{"s5", "5"}, {"s4", "4"}, {"s3", "3"}, {"s2", "2"}, {"s1", "1"}});
    control.overCountdown = &last;
    // The node is hidden as a whole, which takes its sprite and caption with it.
    last.SetActive(false);

    GameObject& over = ViewBuilder::Node("OverSprite", view.transform(), Vector3(0, 100, 0));
    ViewBuilder::Sprite(over, "game_over", 900, 200, 3);
    RowingScreenParts::Text(over.transform(), "Label", "比赛结束", Vector3::zero(), 860, 120, 4)
        .SetColor(kGold);
    // Switched off after its children are built, so the picture and its label appear together when
    // the display turns it on.
    over.SetActive(false);
    control.overSprite = &over;
    RowingScreenParts::Text(view.transform(), "Keys", "Ctrl + ↑ 左转　Ctrl + ↓ 右转　划船前进　Esc 返回首页",
                            Vector3(0, -505, 0), 1500, 40);
    return view;
}

GameObject& BuildCountdown(Transform& ui, BumperScreens& screens) {
    GameObject& countdown = gamekit::KitViewParts::Overlay("Countdown", &ui, kOverlayDepth);
    auto& start = countdown.AddComponent<gamekit::StartCountdown>();
    // All four labels share one position and are meant to be seen one at a time. Their order in
    // the list is the order of the count.
    for (const char* step : {"3", "2", "1", "开始！"}) {
        engine::UILabel& label = RowingScreenParts::Text(countdown.transform(), std::string("Step") + step,
                                                         step, Vector3(0, 100, 0), 1000, 200);
        label.SetColor(kGold);
        start.countdownObjs.emplace_back(&label.gameObject());
    }
    // The overlay waits switched off; its component is still reachable through the returned
    // pointer, so the scene can add the GameStart event beforehand.
    countdown.SetActive(false);
    screens.countdown = &start;
    return countdown;
}

GameObject& BuildResultView(Transform& ui, PPCUIControl& control, BumperScreens& screens) {
    GameObject& view = gamekit::KitViewParts::Overlay("ResultView", &ui, kOverlayDepth);
    ViewBuilder::Sprite(view, "panel_bg", 1000, 860, 1);
    ViewBuilder::TouchArea(view);
    RowingScreenParts::Text(view.transform(), "Title", "比赛结果", Vector3(0, 340, 0), 900,
                            RowingScreenParts::kCaptionFontSize)
        .SetColor(kGold);
    GameObject& rows = ViewBuilder::Node("RankParent", view.transform(), Vector3(0, 40, 0));
    for (int row = 0; row < PPCGlobal::kPlayers; ++row) {
        // Rows are ordered by place, not by player: row 0 is first place at 180, and the others
        // follow at 60, -60 and -180. Which boat a row shows is decided by the picture name set on
        // its PlayerSprite.
        GameObject& item = ViewBuilder::Node("PlayerRank" + std::to_string(row), rows.transform(),
                                             Vector3(0, 180 - 120.f * static_cast<float>(row), 0));
        RowingScreenParts::Text(item.transform(), "Place", "第" + std::to_string(row + 1) + "名",
                                Vector3(-320, 0, 0), 200);
        // Each row gets captions for all four players, since any of them may finish in that place.
        CaptionedSprite(ViewBuilder::Node("PlayerSprite", item.transform(), Vector3(-20, 0, 0)), 320, 90,
                        RowingScreenParts::kBodyFontSize, PlayerCaptions());
        RowingScreenParts::Text(item.transform(), "ScoreLabel", "0", Vector3(280, 0, 0), 200,
                                RowingScreenParts::kCaptionFontSize);
    }
    // The display is given only the parent, so the rows' child names and order are what connects
    // them to the code that fills them.
    control.rankParent = &rows.transform();
    screens.againButton =
        &RowingScreenParts::Button(view.transform(), "AgainButton", "再来一局", Vector3(-200, -340, 0));
    ExitButton(view.transform(), Vector3(200, -340, 0));
    // The crowd cheers a moment after the result shows.
    GameObject& cheer = GameObject::Create("Cheer", &view.transform());
    auto& source = cheer.AddComponent<engine::AudioSource>();
    // The clip must not start when the view is switched on; otherwise the cheer would come before
    // the delay component's turn.
    source.SetPlayOnAwake(false);
    source.SetClip(engine::AudioClip::Register("ppc_cheer", kCheerSeconds));
    cheer.AddComponent<PPCDelayPlaySound>();
    // The view is hidden last, with its rows, buttons and cheer already in place.
    view.SetActive(false);
    return view;
}

// A label that floats up from where it appears.
GameObject& DisplayEffect(Transform* parent, const char* name, const char* text, int fontSize) {
    GameObject& root = GameObject::Create(name, parent);
    RowingScreenParts::Text(root.transform(), "Label", text, Vector3::zero(), 1200, fontSize, 6)
        .SetColor(kGold);
    // The change is relative to the starting place, 120 straight up, so the same effect works
    // under any parent.
    root.AddComponent<PPCTweenPosition>().changePosition = Vector3(0, kEffectRise, 0);
    return root;
}

}  // namespace

// Both ui and control must outlive the match screens: the control keeps pointing at objects
// created under ui.
BumperScreens BumperScreens::Build(Transform& ui, PPCUIControl& control) {
    BumperScreens screens;
    control.gameView = &BuildGameView(ui, control);
    control.explainView = &BuildExplainView(ui, screens);
    control.countdown = &BuildCountdown(ui, screens);
    control.resultView = &BuildResultView(ui, control, screens);
    // This comes after BuildResultView, which creates the four rows and sets rankParent.
    control.SetRankItem();
    control.addscoreParent = &ViewBuilder::Node("AddScoreParent", ui).transform();
    control.addscoreSprite = addScore;
    // Sizes by picture name for the floating labels. The names must match the caption keys in
    // RegisterTemplates; "100" is wider because its text, +100, is longer than +10.
    control.spritePixels = {
        {"100", Vector2(220, 110)}, {"jia", Vector2(160, 110)}, {"jian", Vector2(160, 110)}};
    // The effects layer sits 260 above the middle, so praise rises from the upper half toward 380.
    screens.effects = &ViewBuilder::Node("UIEffects", ui, Vector3(0, 260, 0)).transform();
    return screens;
}

void BumperScreens::RegisterTemplates() {
    // The parent is chosen by whoever creates the label, and the template keeps no state between
    // uses.
    engine::Templates::Register(addScore, [](Transform* parent) -> GameObject& {
        GameObject& label = GameObject::Create(addScore, parent);
        // "jia" stands for a gain of ten and "jian" for a loss of ten; an unlisted name would find
        // no caption here.
        CaptionedSprite(label, 160, 110, 70, {{"100", "+100"}, {"jia", "+10"}, {"jian", "−10"}});
        return label;
    });
    engine::Templates::Register(niceEffect, [](Transform* parent) -> GameObject& {
        return DisplayEffect(parent, niceEffect, "漂亮！顶到池边 +100", 110);
    });
    engine::Templates::Register(greatEffect, [](Transform* parent) -> GameObject& {
        return DisplayEffect(parent, greatEffect, "太棒了！五连撞！", 130);
    });
}

}  // namespace bumperboats
