#pragma once
// The paged lists of the rowing screens (the preview of a self-made plan, a stored record's groups,
// a run's result): row objects placed with the scene, each with child labels found by name; row i
// of page p shows entry p × rows + i and rows past the end are hidden. The page state of each list
// is shared by all its pages (statics of its class) and turned by its two page buttons.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/SceneButton.h"

namespace rowing {

using Objects = gamekit::ObjectList;
using Labels = std::vector<engine::Ref<engine::UILabel>>;

struct BTPageState {
    std::int32_t pageIndex = 0;
    std::int32_t pageLastIndex = 0;
    std::int32_t pageMaxIndex = 0;

    // Page 0 of a list of `entries` shown `rows` at a time (one page without rows).
    void Reset(std::size_t entries, std::size_t rows);
    // The next page while below the last, or the previous one while above the first.
    void Step(bool next);
    // True once after the page changed, for a redraw.
    [[nodiscard]] bool TakeChange();
};

class BTPagedRows {
public:
    // The label named `child` under each row, in row order (none where a row has no such label).
    [[nodiscard]] static Labels ChildLabels(const Objects& rows, std::string_view child);
    // Shows row i for entry k = page × rows + i while k is below `entries`, after `fill(i, k)`
    // wrote it; hides the other rows.
    static void Fill(const Objects& rows, std::int32_t page, std::size_t entries,
                     const std::function<void(std::size_t row, std::size_t entry)>& fill);
    // Sets the text of a label that may be gone or was never wired.
    static void SetText(const engine::Ref<engine::UILabel>& label, std::string text);
    static void SetText(const Labels& labels, std::size_t row, std::string text);

    BTPagedRows() = delete;
};

// A page button of a paged list: the next page, or with `isAdd` false the previous one.
class BTPageChangeButton : public gamekit::SceneButton {
public:
    bool isAdd = true;

    void OnClick() override { SetChangePage(); }
    void SetChangePage() { Pages().Step(isAdd); }

protected:
    [[nodiscard]] virtual BTPageState& Pages() = 0;
};

}  // namespace rowing
