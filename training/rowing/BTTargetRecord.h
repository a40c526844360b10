#pragma once
// The list of the user's stored target runs, a page at a time: each time the list becomes active
// it asks for the first page (as many records as it has rows); every frame it shows the no-data
// label when the first page came back empty, and fills its rows ("LabelId" numbered from 1 on every
// page, "LabelItem" the plan's name, "LabelDate" the first ten characters of the add time) when a
// page arrived. Its page buttons ask for the next page only while the page shown is full.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTPagedRows.h"
#include "training/rowing/BTRunButtons.h"

namespace rowing {

class BTTargetRecord : public engine::Component {
public:
    Objects records;
    engine::Ref<engine::UILabel> labelNoData;
    // The first page came back empty (set by the reply, cleared here once shown).
    static inline bool noData = false;

    void SetNoData() const;
    void SetData() const;

    // The first ten characters of a back-end date.
    [[nodiscard]] static std::string DateOf(const std::string& date);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

class BTButtonRecordPageChange : public gamekit::SceneButton {
public:
    bool isAdd = true;

    void OnClick() override { SetChangePage(); }
    void SetChangePage() const;
};

// Row `id` of the page: its record is the one the detail page shows.
class BTButtonRecordDetail : public BTSwitchButton {
public:
    std::int32_t id = 0;

    void OnClick() override;
};

}  // namespace rowing
