/*
 * Builds the race display as a tree of nodes under the canvas and wires its changing widgets into
 * one CSGameUIControl. Build makes that controller first, and each helper then creates its part
 * and stores pointers to it in the controller. Where a part has a view to set up (rank rows,
 * landmark panel, end table), the helper calls the matching Set…View method once the nodes and the
 * pointer are in place. The landmark panel and the end table are left hidden, to be shown later
 * through those pointers.
 */
#include "games/solo/citycycling/CityHud.h"

#include <string>
#include <tuple>

#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "games/common/RowingScreenParts.h"
#include "games/solo/citycycling/CSButtons.h"
#include "games/solo/citycycling/CSHeartrateSprite.h"
#include "games/solo/citycycling/CSTimedInactive.h"

namespace citycycling {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;

constexpr float kBarY = 475;
constexpr int kFigureWidth = 240;
constexpr float kRowHeight = 70;
// The end table's panel gets this depth and the landmark panel one less, which ranks the table
// above a landmark text that is still open.
constexpr int kPanelDepth = 6;
constexpr float kTypingRate = 25;  // characters per second

const Color kHintColor{0.8f, 0.85f, 0.9f};
const Color kHeartColor{1.f, 0.3f, 0.35f};

// Returns the value label, as the caption is fixed text. The value starts as "0", and the caller
// replaces it where another start fits, as with the clock's 00:00. Figures are placed 250 apart,
// which leaves 10 between labels 240 wide.
engine::UILabel& Figure(Transform& bar, const char* name, const char* caption, float x) {
    GameObject& figure = ViewBuilder::Node(name, bar, Vector3(x, 0, 0));
    RowingScreenParts::Text(figure.transform(), "Caption", caption, Vector3(0, 32, 0), kFigureWidth, 36)
        .SetColor(kHintColor);
    return RowingScreenParts::Text(figure.transform(), "Value", "0", Vector3(0, -22, 0), kFigureWidth,
                                   RowingScreenParts::kCaptionFontSize);
}

void HeadUpBar(Transform& ui, const char* cityTitle, CSGameUIControl& hud) {
    GameObject& bar = ViewBuilder::Node("HeadUp", ui, Vector3(0, kBarY, 0));
    ViewBuilder::Sprite(bar, "hud_bar", 1920, 130, 1).SetAlpha(0.85f);
    RowingScreenParts::Text(bar.transform(), "City", cityTitle, Vector3(-560, 0, 0), 240,
                            RowingScreenParts::kCaptionFontSize);
    hud.speedLabel = &Figure(bar.transform(), "Speed", "速度（km/h）", -330);
    hud.distanceLabel = &Figure(bar.transform(), "Distance", "距离（米）", -80);
    hud.timeLabel = &Figure(bar.transform(), "Time", "时间", 170);
    hud.timeLabel->SetText("00:00");
    hud.hrLabel = &Figure(bar.transform(), "HeartRate", "心率", 420);
    hud.rankLabel = &Figure(bar.transform(), "Rank", "名次", 670);
    hud.rankLabel->SetText("1");

    // The heart is a child of the value label and so moves with it. At -95 with a width of 44 it
    // reaches from -117 to -73, just inside the label's left edge at -120.
    GameObject& heart = ViewBuilder::Node("Heart", hud.hrLabel->transform(), Vector3(-95, 0, 0));
    engine::UISprite& sprite = ViewBuilder::Sprite(heart, "heart", 44, 40, 4);
    sprite.SetColor(kHeartColor);
    heart.AddComponent<CSHeartrateSprite>().hrSprite = &sprite;
}

void ProgressBar(Transform& ui, CSGameUIControl& hud) {
    GameObject& bar = ViewBuilder::Node("DistanceProgress", ui, Vector3(0, 380, 0));
    ViewBuilder::Sprite(bar, "bar_bg", 1200, 26, 2);
    // The fill has the size of its background and depth 3 over 2, so it covers the background as
    // the value grows.
    engine::UISprite& fill =
        ViewBuilder::Sprite(ViewBuilder::Node("Foreground", bar.transform()), "bar_fg", 1200, 26, 3);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fill);
    progress.SetValue(0);
    // Centred 720 from the bar's middle and 240 wide, the text begins at 600, where the 1200-wide
    // bar ends.
    RowingScreenParts::Text(bar.transform(), "Goal", "终点 5000 米", Vector3(720, 0, 0), 240, 32);
    hud.distanceProgress = &progress;
}

void RankRows(Transform& ui, CSGameUIControl& hud) {
    GameObject& content = ViewBuilder::Node("RankContent", ui, Vector3(-700, 200, 0));
    for (int i = 0; i < CityHud::kRows; ++i) {
        GameObject& row =
            ViewBuilder::Node("Row" + std::to_string(i), content.transform(), Vector3(0, -kRowHeight * i, 0));
        GameObject& background = ViewBuilder::Node("BgSprite", row.transform());
        // Row 0 has sprite "3" to itself; rows 1 and 3 take "1" and row 2 takes "2", so
        // neighbouring rows differ.
        ViewBuilder::Sprite(background, i == 0 ? "3" : i % 2 == 1 ? "1" : "2", 460, 64, 2).SetAlpha(0.85f);
        RowingScreenParts::Text(row.transform(), "Place", std::to_string(i + 1), Vector3(-195, 0, 0), 50, 36);
        RowingScreenParts::Text(row.transform(), "NameLabel", "", Vector3(-30, 0, 0), 260, 34);
        RowingScreenParts::Text(row.transform(), "DistanceLabel", "0", Vector3(170, 0, 0), 110, 34);
    }
    hud.rankContent = &content;
    // The call passes no rows, so the controller depends on rankContent for them: the rows and the
    // pointer have to be in place first.
    hud.SetRankView();
}

void IntroducePanel(Transform& ui, CSGameUIControl& hud) {
    GameObject& panel = ViewBuilder::Node("IntroducePanel", ui, Vector3(610, 60, 0));
    panel.AddComponent<engine::UIPanel>().SetDepth(kPanelDepth - 1);
    ViewBuilder::Sprite(panel, "introduce_bg", 640, 520, 1).SetColor(Color(0.1f, 0.12f, 0.18f, 0.85f));
    RowingScreenParts::Text(panel.transform(), "TitleLabel", "", Vector3(0, 210, 0), 600,
                            RowingScreenParts::kCaptionFontSize);
    engine::UILabel& content =
        RowingScreenParts::Text(panel.transform(), "ContentLabel", "", Vector3(0, -40, 0), 600, 34);
    content.SetHeight(420);
    // The landmark text is shown as written, with no part of it read as formatting.
    content.SetMarkupEnabled(false);
    // At 25 characters per second a text of 100 characters takes 4 seconds to appear.
    content.gameObject().AddComponent<engine::TypewriterEffect>().SetCharsPerSecond(kTypingRate);
    auto& timer = panel.AddComponent<CSTimedInactive>();
    timer.obj = &panel;
    // Hidden once its parts exist; introduceObj still points to the panel, so it can be switched
    // on again.
    panel.SetActive(false);
    hud.introduceObj = &panel;
    hud.SetIntroduceView();
}

// Serves both the display and the end table, so the two buttons leave the race in the same way.
void BackButton(Transform& parent, const char* name, const Vector3& at, const char* caption) {
    GameObject& back = RowingScreenParts::Button(parent, name, caption, at, 260);
    auto& button = back.AddComponent<CSBackButton>();
    button.changeSize = true;
    button.changeColor = true;
}

void EndTable(Transform& ui, CSGameUIControl& hud) {
    GameObject& view = ViewBuilder::Node("EndView", ui);
    view.AddComponent<engine::UIPanel>().SetDepth(kPanelDepth);
    ViewBuilder::Sprite(view, "end_bg", 1100, 700, 1).SetColor(Color(0.08f, 0.1f, 0.16f, 0.92f));
    RowingScreenParts::Text(view.transform(), "Title", "比赛结束", Vector3(0, 280, 0), 800,
                            RowingScreenParts::kCaptionFontSize);
    GameObject& header = ViewBuilder::Node("Header", view.transform(), Vector3(0, 190, 0));
    // The x values have to equal those of the row labels below (-180, 160 and 380), or a heading
    // no longer stands over its column. The place numbers at -420 have no heading.
    for (const auto& [name, caption, x] :
         {std::tuple{"Name", "骑手", -180.f}, {"Distance", "距离（米）", 160.f}, {"Time", "用时", 380.f}})
        RowingScreenParts::Text(header.transform(), name, caption, Vector3(x, 0, 0), 260, 36)
            .SetColor(kHintColor);
    GameObject& rows = ViewBuilder::Node("EndRank", view.transform(), Vector3(0, 110, 0));
    for (int i = 0; i < CityHud::kRows; ++i) {
        GameObject& row =
            ViewBuilder::Node("Row" + std::to_string(i), rows.transform(), Vector3(0, -80.f * i, 0));
        RowingScreenParts::Text(row.transform(), "Place", std::to_string(i + 1), Vector3(-420, 0, 0), 60);
        RowingScreenParts::Text(row.transform(), "NameLabel", "", Vector3(-180, 0, 0), 360);
        RowingScreenParts::Text(row.transform(), "DistanceLabel", "", Vector3(160, 0, 0), 200);
        RowingScreenParts::Text(row.transform(), "TimeLabel", "", Vector3(380, 0, 0), 180);
    }
    BackButton(view.transform(), "EndBackButton", Vector3(0, -280, 0), "返回选择");
    view.SetActive(false);
    hud.endView = &view;
    hud.endRank = &rows;
    hud.SetEndRankView();
}

}  // namespace

CSGameUIControl& CityHud::Build(Transform& ui, const char* cityTitle) {
    // Made first because the helpers write their widgets into it; its references are complete only
    // when EndTable has returned.
    auto& hud = ViewBuilder::Node("CSGameUIControl", ui).AddComponent<CSGameUIControl>();
    HeadUpBar(ui, cityTitle, hud);
    ProgressBar(ui, hud);
    RankRows(ui, hud);
    IntroducePanel(ui, hud);
    BackButton(ui, "BackButton", Vector3(-800, 380, 0), "返回");
    RowingScreenParts::Text(ui, "Hint", "未连接单车时按数字键 0–6 调速　Esc 返回", Vector3(0, -500, 0), 1200,
                            32)
        .SetColor(kHintColor);
    EndTable(ui, hud);
    return hud;
}

}  // namespace citycycling
