#pragma once
// What the income list and the withdrawal list share: a clipped scrolling panel whose rows are
// built again for every answer, one per frame, at startPosition × s + recordInterval × i (s grows
// with the height of taller screens), after the list was brought back to its start. A row shows
// its time stamp split at the first blank into date and time, and the amount.

#include <cstddef>
#include <string>
#include <utility>

#include "app/kit/BaseView.h"
#include "app/kit/PagedList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

namespace wallet {

class RecordListView : public BaseView {
public:
    // Wired in the template.
    engine::Ref<engine::GameObject> recordParent;
    engine::Ref<engine::UIPanel> recordPanel;
    std::string recordItem;
    engine::Vector3 startPosition{0, 480, 0};
    engine::Vector3 recordInterval{0, -180, 0};

    // The panel's clip offset when the view started: the list's start.
    engine::Vector2 recordBasePos;
    PagedList records;

    // A time stamp's date and time, split at its first blank (one without a blank is all date).
    [[nodiscard]] static std::pair<std::string, std::string> SplitTime(const std::string& addtime);
    // Where row i lies.
    [[nodiscard]] engine::Vector3 RowPosition(std::size_t i) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Sends the list's request; false when it could not be sent.
    virtual bool RequestRecords() = 0;
    virtual void ClearRecords() = 0;
    // Builds `size` rows anew, filled by `fill`, and hides the loading overlay.
    void BuildRecords(std::size_t size, const PagedList::Fill& fill);
    // The date, time and amount labels of a row.
    static void FillRow(engine::GameObject& row, const std::string& addtime, const std::string& money);
    // The row's child label of that name; none without it.
    [[nodiscard]] static engine::UILabel* RowLabel(engine::GameObject& row, const std::string& name);
};

}  // namespace wallet
