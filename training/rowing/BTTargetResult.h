#pragma once
// The result page of a target run, in the result panel the run opens at its end: each time it is
// shown it writes the plan's name ("---name---"), today's date, the totals of the finished groups
// and their rows a page at a time (turned by BTButtonResultPageChange), all from what the run left
// in BTGlobal. It changes nothing and talks to no back end.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTGroupFigures.h"
#include "training/rowing/BTPagedRows.h"

namespace rowing {

class BTTargetResult : public engine::Component {
public:
    engine::Ref<engine::UILabel> labelTitle;
    engine::Ref<engine::UILabel> labelDate;
    BTGroupTable results;
    static inline BTPageState paging;

    void Init();

protected:
    void OnEnable() override { Init(); }
    void Update() override;
};

class BTButtonResultPageChange : public BTPageChangeButton {
protected:
    BTPageState& Pages() override { return BTTargetResult::paging; }
};

}  // namespace rowing
