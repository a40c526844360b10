/*
 * Runs the paged record list: enabling it asks the family's class-record client for a page, and
 * Update polls two flags in the family's static state for the outcome. isGetRecord fills the rows
 * and shows the data panel, noData shows the empty one, and each flag is lowered once handled.
 * Fetch lowers both before it asks, so that a flag left up from before is not taken for the new
 * answer.
 */
#include "training/classes/ClassGetData.h"

#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassPhp.h"
#include "training/classes/ClassRecordButtons.h"

namespace classes {
namespace {

void SetChildText(engine::GameObject& row, const char* child, const std::string& text) {
    // A row that lacks the child, or whose child carries no label, is left as it is.
    engine::Transform* found = row.transform().Find(child);
    if (auto* label = found ? found->gameObject().GetComponent<engine::UILabel>() : nullptr)
        label->SetText(text);
}

}  // namespace

template <class Family>
void ClassGetData<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void ClassGetData<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void ClassGetData<Family>::OnEnable() {
    using Global = ClassGlobal<Family>;
    // This has to come before Fetch, which asks for the page at startRecord.
    if (Global::recordUser != AppGlobal::userid) {
        Global::recordUser = AppGlobal::userid;
        Global::startRecord = 0;
    }
    Fetch();
}

template <class Family>
void ClassGetData<Family>::Fetch() {
    using Global = ClassGlobal<Family>;
    Global::noData = false;
    Global::isGetRecord = false;
    ClassPhp<Family>* php = ClassPhp<Family>::Instance.get();
    if (!php) {
        engine::Log::Error("classes",
                           std::string(Family::kName) + "GetData: no class-record client in the scene");
        // The panels are switched in Update alone, so a missing client is passed on through the
        // flag as well.
        Global::noData = true;
        return;
    }
    php->GetUserTrainingRecord();
}

template <class Family>
void ClassGetData<Family>::Update() {
    using Global = ClassGlobal<Family>;
    if (Global::isGetRecord) {
        FillRows();
        gamekit::SetActive(haveData, true);
        gamekit::SetActive(noData, false);
        Global::isGetRecord = false;
    }
    // Tested second, so if both flags are up in one frame the empty panel wins.
    if (Global::noData) {
        gamekit::SetActive(haveData, false);
        gamekit::SetActive(noData, true);
        Global::noData = false;
    }
}

template <class Family>
void ClassGetData<Family>::FillRows() const {
    const auto& records = ClassGlobal<Family>::recordList;
    // The loop goes over the row objects, not the records: with 3 records and 5 rows, rows 0 to 2
    // are filled and rows 3 and 4 hidden. The same test keeps records[row] within its range.
    for (std::size_t row = 0; row < list.size(); ++row) {
        if (!list[row])
            continue;
        const bool shown = row < records.size();
        list[row]->SetActive(shown);
        if (!shown)
            continue;
        SetChildText(*list[row], "LabelClass", records[row].classname);
        SetChildText(*list[row], "LabelDate", records[row].addtime);
        engine::Transform* background = list[row]->transform().Find("SpriteBg");
        // The id is the row's index in recordList, so it counts within the page and not from
        // startRecord: the third row has id 2 on every page.
        if (auto* select = background
                               ? background->gameObject().GetComponent<ClassButtonSelectRecord<Family>>()
                               : nullptr)
            select->id = static_cast<int>(row);
    }
}

template class ClassGetData<BikeFamily>;
template class ClassGetData<SkiFamily>;

}  // namespace classes
