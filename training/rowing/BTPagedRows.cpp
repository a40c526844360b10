/*
 * Keeps the page state of a list and writes its visible page into a fixed set of row objects.
 * Reset sets the page range, Step moves within it, TakeChange reports the move and Fill then
 * writes and shows the rows. Labels stay matched to rows by index.
 */
#include "training/rowing/BTPagedRows.h"

#include "engine/core/Transform.h"

namespace rowing {

void BTPageState::Reset(std::size_t entries, std::size_t rows) {
    pageIndex = 0;
    pageLastIndex = 0;
    // Either count at 0 gives page 0, as `entries - 1` would wrap and `rows` would divide by zero.
    // Subtracting 1 keeps a full last page from adding an empty one: with 4 rows, 8 entries give 7
    // / 4 = 1 and 9 give 2.
    pageMaxIndex = rows == 0 || entries == 0 ? 0 : static_cast<std::int32_t>((entries - 1) / rows);
}

void BTPageState::Step(bool next) {
    if (next && pageIndex < pageMaxIndex)
        ++pageIndex;
    else if (!next && pageIndex > 0)
        --pageIndex;
}

bool BTPageState::TakeChange() {
    if (pageIndex == pageLastIndex)
        return false;
    pageLastIndex = pageIndex;
    return true;
}

Labels BTPagedRows::ChildLabels(const Objects& rows, std::string_view child) {
    Labels labels;
    for (const engine::Ref<engine::GameObject>& row : rows) {
        engine::Transform* found = row ? row->transform().Find(child) : nullptr;
        // A row without the label still takes a place, or later labels would slip to the wrong
        // row.
        labels.emplace_back(found ? found->gameObject().GetComponent<engine::UILabel>() : nullptr);
    }
    return labels;
}

void BTPagedRows::Fill(const Objects& rows, std::int32_t page, std::size_t entries,
                       const std::function<void(std::size_t row, std::size_t entry)>& fill) {
    const std::size_t first = static_cast<std::size_t>(page < 0 ? 0 : page) * rows.size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row])
            continue;
        const std::size_t entry = first + row;
        if (entry < entries)
            fill(row, entry);
        rows[row]->SetActive(entry < entries);
    }
}

void BTPagedRows::SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void BTPagedRows::SetText(const Labels& labels, std::size_t row, std::string text) {
    if (row < labels.size())
        SetText(labels[row], std::move(text));
}

}  // namespace rowing
