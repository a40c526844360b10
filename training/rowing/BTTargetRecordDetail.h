#pragma once
// One stored run in detail: each time the page becomes active it reads the record text of the
// picked row (BTGlobal.selectRecordId) into BTGlobal.sportDataList and shows the plan's name
// ("---name---"), the date, the totals and the groups a page at a time (turned by
// BTButtonRecordDetailPageChange).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTGroupFigures.h"
#include "training/rowing/BTPagedRows.h"

namespace rowing {

class BTTargetRecordDetail : public engine::Component {
public:
    engine::Ref<engine::UILabel> labelTitle;
    engine::Ref<engine::UILabel> labelDate;
    // The rows with their child labels, and the four totals.
    BTGroupTable results;
    static inline BTPageState paging;

protected:
    void OnEnable() override;
    void Update() override;
};

class BTButtonRecordDetailPageChange : public BTPageChangeButton {
protected:
    BTPageState& Pages() override { return BTTargetRecordDetail::paging; }
};

}  // namespace rowing
