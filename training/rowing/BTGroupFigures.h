#pragma once
// The figures of finished work groups as the record detail and the run's result show them: a time
// as mm:ss (minutes with at least two digits), distance, calories and speed with one decimal, and
// the totals of all groups (the mean speed being the plain mean of the groups' speeds, 0 without a
// group).

#include <string>
#include <vector>

#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPagedRows.h"

namespace rowing {

// The labels of one table of groups: the rows' child labels by name, and the totals.
struct BTGroupTable {
    Objects rows;
    Labels labelIndex;
    Labels labelTime;
    Labels labelDistance;
    Labels labelCalories;
    Labels labelSpeed;
    engine::Ref<engine::UILabel> labelTotalTime;
    engine::Ref<engine::UILabel> labelTotalDistance;
    engine::Ref<engine::UILabel> labelTotalCalories;
    engine::Ref<engine::UILabel> labelTotalSpeed;
};

class BTGroupFigures {
public:
    [[nodiscard]] static std::string TimeText(std::int32_t seconds);
    [[nodiscard]] static std::string OneDecimal(float value);

    // The rows' labels "LabelIndex", "LabelTime", "LabelDistance", "LabelCalories", "LabelSpeed".
    static void FindLabels(BTGroupTable& table);
    static void ShowTotals(const BTGroupTable& table, const std::vector<BTGlobal::SportData>& groups);
    // The rows of page `page`, each numbered through all pages (from 1).
    static void ShowPage(const BTGroupTable& table, std::int32_t page,
                         const std::vector<BTGlobal::SportData>& groups);

    BTGroupFigures() = delete;
};

}  // namespace rowing
