/*
 * Fills a table of group results: one row for each work group on the current page, and a line of
 * totals over all groups. FindLabels has to run first, since ShowPage writes through the label
 * lists it collects from the rows. The totals are independent of the page and need only their own
 * labels.
 */
#include "training/rowing/BTGroupFigures.h"

#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"

namespace rowing {

std::string BTGroupFigures::TimeText(std::int32_t seconds) {
    return engine::text::MinutesSeconds(static_cast<float>(seconds));
}

std::string BTGroupFigures::OneDecimal(float value) {
    return engine::text::Fixed(value, 1);
}

void BTGroupFigures::FindLabels(BTGroupTable& table) {
    table.labelIndex = BTPagedRows::ChildLabels(table.rows, "LabelIndex");
    table.labelTime = BTPagedRows::ChildLabels(table.rows, "LabelTime");
    table.labelDistance = BTPagedRows::ChildLabels(table.rows, "LabelDistance");
    table.labelCalories = BTPagedRows::ChildLabels(table.rows, "LabelCalories");
    table.labelSpeed = BTPagedRows::ChildLabels(table.rows, "LabelSpeed");
}

void BTGroupFigures::ShowTotals(const BTGroupTable& table, const std::vector<BTGlobal::SportData>& groups) {
    std::int32_t time = 0;
    float distance = 0;
    float calories = 0;
    float speed = 0;
    for (const BTGlobal::SportData& group : groups) {
        time += group.time;
        distance += group.distance;
        calories += group.calories;
        speed += group.speed;
    }
    // The mean counts each group equally, whatever its length: speeds of 2 and 4 give 3. An empty
    // list gives 0 instead of dividing by zero.
    const float meanSpeed = groups.empty() ? 0 : speed / static_cast<float>(groups.size());
    BTPagedRows::SetText(table.labelTotalTime, TimeText(time));
    BTPagedRows::SetText(table.labelTotalDistance, OneDecimal(distance));
    BTPagedRows::SetText(table.labelTotalCalories, OneDecimal(calories));
    BTPagedRows::SetText(table.labelTotalSpeed, OneDecimal(meanSpeed));
}

void BTGroupFigures::ShowPage(const BTGroupTable& table, std::int32_t page,
                              const std::vector<BTGlobal::SportData>& groups) {
    // The row selects the labels on screen and the entry selects the group in the whole list, so
    // the printed number, entry + 1, keeps counting across pages.
    BTPagedRows::Fill(table.rows, page, groups.size(), [&](std::size_t row, std::size_t entry) {
        const BTGlobal::SportData& group = groups[entry];
        BTPagedRows::SetText(table.labelIndex, row, std::to_string(entry + 1));
        BTPagedRows::SetText(table.labelTime, row, TimeText(group.time));
        BTPagedRows::SetText(table.labelDistance, row, OneDecimal(group.distance));
        BTPagedRows::SetText(table.labelCalories, row, OneDecimal(group.calories));
        BTPagedRows::SetText(table.labelSpeed, row, OneDecimal(group.speed));
    });
}

}  // namespace rowing
