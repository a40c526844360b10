// The result panel of the target-training scene: the run's summary from the kit's result figures,
// the result page with its groups, and the ways on (again, share, back to the menu).

#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/SceneButtons.h"
#include "training/rowing/BTButtonWXShare.h"
#include "training/rowing/BTTargetResult.h"
#include "training/rowing/BTTargetViews.h"
#include "training/rowing/BTViewParts.h"
#include "training/rowing/RowingScenes.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

constexpr int kResultDepth = 10;
// Also the page size: BTTargetResult passes the number of rows to paging.Reset, so 12 groups would
// take three pages.
constexpr int kRows = 5;
// Names and x positions are matched by index and must stay equal in number. The names also serve
// as lookup keys in SetTexts and for the totals. Columns 200 apart with a width of 190 leave a gap
// of 10.
const std::vector<std::string> kColumns{"LabelIndex", "LabelTime", "LabelDistance", "LabelCalories",
                                        "LabelSpeed"};
const std::vector<float> kColumnX{-400, -200, 0, 200, 400};
constexpr int kColumnWidth = 190;

// Writes the texts from the left. A shorter list leaves the other columns untouched, while one
// longer than kColumns would read past its end. The row must come from Parts::Row with these
// columns, since the labels are used without a check.
void SetTexts(engine::GameObject& row, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        row.transform().Find(kColumns[i])->gameObject().GetComponent<engine::UILabel>()->SetText(texts[i]);
}

// The kit's figures of the whole plan: they show the run totals and upload nothing again.
void Summary(engine::Transform& panel, const TargetScene& scene) {
    auto& figures = panel.gameObject().AddComponent<gamekit::CommonSetSportData>();
    figures.isTargetTraining = true;
    // Copied now, so Voices must already have created the music object.
    figures.audio = scene.music;
    figures.labelTime = &Parts::Figure(panel, "SummaryTime", "总时间", Vector3(-390, 640, 0));
    figures.labelDistance = &Parts::Figure(panel, "SummaryDistance", "总距离(米)", Vector3(-130, 640, 0));
    figures.labelCalories = &Parts::Figure(panel, "SummaryCalories", "卡路里", Vector3(130, 640, 0));
    figures.labelSPM = &Parts::Figure(panel, "SummarySPM", "平均桨频", Vector3(390, 640, 0));
}

void GroupTable(engine::Transform& panel, BTTargetResult& page) {
    SetTexts(Parts::Row(panel, "Header", Vector3(0, 480, 0), 1000, kColumns, kColumnX, kColumnWidth),
             {"组", "时间", "距离", "卡路里", "速度"});
    // The rows stand at y = 370, 260, 150, 40 and -70, which leaves the place at -200 to the
    // totals.
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject& row =
            Parts::Row(panel, "Group" + std::to_string(i), Vector3(0, 370 - 110 * static_cast<float>(i), 0),
                       1000, kColumns, kColumnX, kColumnWidth);
        row.SetActive(false);
        // The order of insertion is the order of the rows on the page. They start hidden, so none
        // shows up blank before there are groups to fill it.
        page.results.rows.emplace_back(&row);
    }
    engine::GameObject& totals =
        Parts::Row(panel, "Totals", Vector3(0, -200, 0), 1000, kColumns, kColumnX, kColumnWidth);
    // Sets the first column alone; the other four are handed to the page below, which writes the
    // sums.
    SetTexts(totals, {"合计"});
    auto total = [&](const std::string& column) {
        return totals.transform().Find(column)->gameObject().GetComponent<engine::UILabel>();
    };
    page.results.labelTotalTime = total("LabelTime");
    page.results.labelTotalDistance = total("LabelDistance");
    page.results.labelTotalCalories = total("LabelCalories");
    page.results.labelTotalSpeed = total("LabelSpeed");
    Parts::Label(panel, "Units", "距离：米　速度：米/秒　时间：分:秒", Vector3(0, -300, 0), 1000,
                 Parts::kSmall);
    Parts::Button(panel, "PreviousPage", "上一页", Vector3(-250, -430, 0), 300)
        .AddComponent<BTButtonResultPageChange>()
        .isAdd = false;
    // Keeps the default of isAdd; just the button for the previous page has to change it.
    Parts::Button(panel, "NextPage", "下一页", Vector3(250, -430, 0), 300)
        .AddComponent<BTButtonResultPageChange>();
}

}  // namespace

// The panel is built hidden and registered with the sequencer. Its labels and rows are wired up
// here once, while the figures are read from BTGlobal in BTTargetResult::OnEnable each time the
// panel is shown, so nothing about the run needs to be known yet. Needs the sequencer, the music
// and the UI root in the scene.
void ResultPanel(TargetScene& scene) {
    engine::GameObject& result = Parts::Overlay("PannelResult", *scene.ui, kResultDepth, false);
    scene.sequencer->pannelResult = &result;
    engine::Transform& panel = result.transform();
    Parts::Backdrop("Backdrop", panel, Vector3::zero(), Parts::kCanvasWidth, Parts::kCanvasHeight,
                    "bg_rowing");
    auto& page = result.AddComponent<BTTargetResult>();
    page.labelTitle = &Parts::Label(panel, "LabelTitle", "", Vector3(0, 860, 0), 1000, Parts::kTitle);
    // The label will hold the plan's name, which should appear as written and not be read as
    // markup.
    page.labelTitle->SetMarkupEnabled(false);
    page.labelDate = &Parts::Label(panel, "LabelDate", "", Vector3(0, 780, 0), 600);
    Summary(panel, scene);
    GroupTable(panel, page);

    constexpr float y = -760;
    Parts::Button(panel, "AgainButton", "再来一次", Vector3(-360, y, 0), 320)
        .AddComponent<gamekit::CommonButtonAgain>();
    Parts::Button(panel, "ShareButton", "分享", Vector3(0, y, 0), 320).AddComponent<BTButtonWXShare>();
    // The back key finds this button as "PannelResult/BackButton", so both names must match the
    // path in BuildTargetScene.
    auto& back = Parts::Button(panel, "BackButton", "返回", Vector3(360, y, 0), 320)
                     .AddComponent<gamekit::CommonButtonToPage>();
    back.id = 1;
    back.sceneName = RowingScenes::menu;
}

}  // namespace rowing::views
