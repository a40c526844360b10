/*
 * Keeps the plan being edited in BTGlobal and writes it out as label texts. Init sets the defaults
 * for the current kind and shows them; the confirmation's SetData reads the same values back and
 * works out the total. Both run whenever their component is enabled, so the confirmation shows the
 * values as they are at that moment.
 */
#include "training/rowing/BTTargetCreate.h"

#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPagedRows.h"
#include "training/rowing/BTTrainingTexts.h"

namespace rowing {
namespace {

bool ByDistance() {
    return BTGlobal::targetType == BTTrainingTexts::Distance;
}

}  // namespace

std::int32_t BTTargetCreate::DefaultValue(std::int32_t type) {
    // A kind other than Distance counts as one by time.
    return type == BTTrainingTexts::Distance ? kDefaultMetres : kDefaultMinutes;
}

std::string BTTargetCreate::ValueText(std::int32_t value) {
    return ByDistance() ? std::to_string(value) + "米" : MinutesText(value);
}

std::string BTTargetCreate::MinutesText(std::int32_t minutes) {
    return std::to_string(minutes) + "分钟";
}

std::string BTTargetCreate::GroupsText(std::int32_t groups) {
    return std::to_string(groups) + "组";
}

void BTTargetCreate::Init() {
    // targetType is read but not reset, while the other three values start afresh at each opening.
    BTGlobal::targetValue = DefaultValue(BTGlobal::targetType);
    BTGlobal::targetRelax = kDefaultRelax;
    BTGlobal::targetGroup = kDefaultGroups;
    BTPagedRows::SetText(labelValue, ValueText(BTGlobal::targetValue));
    BTPagedRows::SetText(labelRelax, MinutesText(BTGlobal::targetRelax));
    BTPagedRows::SetText(labelGroup, GroupsText(BTGlobal::targetGroup));
}

void BTTargetCreateData::SetData() {
    const std::int32_t value = BTGlobal::targetValue;
    const std::int32_t relax = BTGlobal::targetRelax;
    const std::int32_t groups = BTGlobal::targetGroup;
    if (ByDistance()) {
        BTPagedRows::SetText(item0, "总距离");
        BTPagedRows::SetText(item1, "每组划行距离");
        // The relax has no part in a distance: 5 groups of 500 give 2500米.
        BTPagedRows::SetText(value0, std::to_string(value * groups) + "米");
    } else {
        BTPagedRows::SetText(item0, "总时间");
        BTPagedRows::SetText(item1, "每组划行时间");
        // With the defaults, 5 * (5 + 1) gives 30分钟.
        BTPagedRows::SetText(value0, BTTargetCreate::MinutesText(groups * (value + relax)));
    }
    BTPagedRows::SetText(value1, BTTargetCreate::ValueText(value));
    BTPagedRows::SetText(value2, BTTargetCreate::MinutesText(relax));
    BTPagedRows::SetText(value3, BTTargetCreate::GroupsText(groups));
}

}  // namespace rowing
