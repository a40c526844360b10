/*
 * Lists stored runs a page at a time, with BTGlobal as the meeting point of request, reply and
 * display. OnEnable sets the page start and length and asks for the records; nothing waits for the
 * answer. Update polls noData and isGetRecord instead and clears each flag once handled, so a
 * reply is drawn a single time. The page buttons move startRecord and ask again by the same route.
 */
#include "training/rowing/BTTargetRecord.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPhp.h"

namespace rowing {
namespace {

const engine::ResetHook resetNoData{[] { BTTargetRecord::noData = false; }};

constexpr std::size_t kDateLength = 10;

void SetChildText(engine::GameObject& row, std::string_view child, std::string text) {
    // A row without this child or label is passed over, so a layout may leave a column out.
    if (engine::Transform* found = row.transform().Find(child))
        if (auto* label = found->gameObject().GetComponent<engine::UILabel>())
            label->SetText(std::move(text));
}

void AskForPage() {
    if (BTPhp* php = BTPhp::Require("BTTargetRecord"))
        php->GetUserTrainingRecord();
}

}  // namespace

std::string BTTargetRecord::DateOf(const std::string& date) {
    return engine::text::Left(date, kDateLength);
}

void BTTargetRecord::Awake() {
    noData = false;
}

void BTTargetRecord::OnEnable() {
    BTGlobal::startRecord = 0;
    BTGlobal::lengthRecord = static_cast<std::int32_t>(records.size());
    AskForPage();
}

void BTTargetRecord::Update() {
    SetNoData();
    SetData();
}

void BTTargetRecord::SetNoData() const {
    if (!noData)
        return;
    if (labelNoData)
        labelNoData->gameObject().SetActive(true);
    noData = false;
}

void BTTargetRecord::SetData() const {
    if (!BTGlobal::isGetRecord)
        return;
    // An earlier empty reply may have left the label on.
    if (labelNoData && labelNoData->gameObject().activeSelf())
        labelNoData->gameObject().SetActive(false);
    const std::vector<BTGlobal::TargetRecord>& page = BTGlobal::recordList;
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::GameObject* row = records[i].get();
        if (!row)
            continue;
        if (i < page.size()) {
            SetChildText(*row, "LabelId", std::to_string(i + 1));
            SetChildText(*row, "LabelItem", page[i].title);
            SetChildText(*row, "LabelDate", DateOf(page[i].date));
        }
        // Rows past the end of a short page are switched off: with 5 rows and 3 records, rows 3
        // and 4 disappear.
        row->SetActive(i < page.size());
    }
    BTGlobal::isGetRecord = false;
}

void BTButtonRecordPageChange::SetChangePage() const {
    if (isAdd) {
        // A page that is not full is taken as the last: 3 records at a length of 5 stop here. The
        // max keeps a negative length from turning into a huge unsigned number.
        if (BTGlobal::recordList.size() < static_cast<std::size_t>(std::max(BTGlobal::lengthRecord, 0)))
            return;
        BTGlobal::startRecord += BTGlobal::lengthRecord;
    } else {
        if (BTGlobal::startRecord <= 0)
            return;
        BTGlobal::startRecord -= BTGlobal::lengthRecord;
    }
    AskForPage();
}

void BTButtonRecordDetail::OnClick() {
    // Stored before the switch, because the detail page reads the row number as soon as it becomes
    // active.
    BTGlobal::selectRecordId = id;
    SwitchUI();
}

}  // namespace rowing
