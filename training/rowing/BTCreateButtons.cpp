/*
 * Edits a training plan held in the shared BTGlobal fields and moves between editor, confirmation
 * and menu by switching objects on and off. The type and plus/minus buttons change the fields
 * first and then redraw their labels from them. Create checks the number of plans and the name,
 * then turns the fields into the plan text; the store button asks BTPhp to save it. The result
 * comes back through BTGlobal::isSaveSelfData, which BTButtonOKCreate checks in Update.
 */
#include "training/rowing/BTCreateButtons.h"

#include "engine/text/Utf.h"
#include "games/common/ObjectSwitch.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPagedRows.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTTargetCreate.h"
#include "training/rowing/BTTrainingTexts.h"

namespace rowing {
namespace {

constexpr std::int32_t kMinuteStep = 1;
constexpr std::int32_t kMetreStep = 100;

// One step of a figure up, or down while it stays at or above `lowest`.
void StepFigure(std::int32_t& figure, bool up, std::int32_t step, std::int32_t lowest) {
    // The bound is tested before subtracting, so it holds for figures that are `lowest` plus whole
    // steps: with both at 100, 200 becomes 100 and then stays, while 150 would become 50.
    if (up)
        figure += step;
    else if (figure > lowest)
        figure -= step;
}

}  // namespace

void BTButtonSeletTargetType::OnClick() {
    const bool byDistance = type == Type::Distance;
    if (time)
        time->SetSpriteName(byDistance ? "shijian" : "shijian1");
    if (distance)
        distance->SetSpriteName(byDistance ? "licheng1" : "licheng");
    BTPagedRows::SetText(typeTitle, byDistance ? "每组距离" : "每组时间");
    // The enum's number is stored as it is and later compared with BTTrainingTexts::Distance, so
    // the two numberings must agree.
    BTGlobal::targetType = static_cast<std::int32_t>(type);
    // A value in minutes means nothing in metres, so a change of kind starts again from that
    // kind's default.
    BTGlobal::targetValue = BTTargetCreate::DefaultValue(BTGlobal::targetType);
    BTPagedRows::SetText(typeValue, BTTargetCreate::ValueText(BTGlobal::targetValue));
}

void BTButtonTypeValueChange::OnClick() {
    SetChangeData();
    SetChangeUI();
}

void BTButtonTypeValueChange::SetChangeData() const {
    switch (type) {
        case Type::targetValue:
            if (BTGlobal::targetType == BTTrainingTexts::Distance)
                StepFigure(BTGlobal::targetValue, isAdd, kMetreStep, kMetreStep);
            else
                StepFigure(BTGlobal::targetValue, isAdd, kMinuteStep, kMinuteStep);
            break;
        case Type::targetRelax:
            StepFigure(BTGlobal::targetRelax, isAdd, kMinuteStep, kMinuteStep);
            break;
        case Type::targetGroup:
            // The upper limit concerns plus only: at 20 plus does nothing, while minus still gives
            // 19.
            if (!isAdd || BTGlobal::targetGroup < kMostGroups)
                StepFigure(BTGlobal::targetGroup, isAdd, 1, 1);
            break;
    }
}

void BTButtonTypeValueChange::SetChangeUI() const {
    switch (type) {
        case Type::targetValue:
            BTPagedRows::SetText(labelValue, BTTargetCreate::ValueText(BTGlobal::targetValue));
            break;
        case Type::targetRelax:
            BTPagedRows::SetText(labelRelax, BTTargetCreate::MinutesText(BTGlobal::targetRelax));
            break;
        case Type::targetGroup:
            BTPagedRows::SetText(labelGroup, BTTargetCreate::GroupsText(BTGlobal::targetGroup));
            break;
    }
}

void BTButtonCreateTraining::OnClick() {
    if (BTGlobal::targetListSelfStr.size() >= kMostPlans) {
        Refuse(kLimitReached);
        return;
    }
    const std::string name = labelTitle ? labelTitle->value() : std::string();
    // A missing input field counts as an empty name. Trimming serves this test only.
    if (engine::text::Trim(name).empty()) {
        Refuse(kNameMissing);
        return;
    }
    BTGlobal::trainingTitle = name;
    SetJSONList();
    IsCreateShow();
}

void BTButtonCreateTraining::Refuse(const char* text) const {
    if (!hint)
        return;
    hint->SetText(text);
    hint->gameObject().SetActive(true);
}

// The name is not part of the plan text; it travels separately in BTGlobal::trainingTitle.
void BTButtonCreateTraining::SetJSONList() {
    BTGlobal::selfTrainingData = BTTrainingTexts::PlanText(BTGlobal::targetType, BTGlobal::targetValue,
                                                           BTGlobal::targetRelax, BTGlobal::targetGroup);
}

void BTButtonCreateTraining::IsCreateShow() const {
    gamekit::SetActive(dataUI, false);
    gamekit::SetActive(buttonUI, false);
    gamekit::SetActive(isCreateUI, true);
}

void BTButtonCancelCreate::IsCreateShow() const {
    gamekit::SetActive(dataUI, true);
    gamekit::SetActive(buttonUI, true);
    gamekit::SetActive(isCreateUI, false);
}

void BTButtonOKCreate::OnClick() {
    // Without a BTPhp nothing is sent, and the confirmation stays open.
    if (BTPhp* php = BTPhp::Require("BTButtonOKCreate"))
        php->SaveUserTrainingData();
}

void BTButtonOKCreate::Update() {
    if (!BTGlobal::isSaveSelfData)
        return;
    gamekit::SetActive(dataUI, true);
    gamekit::SetActive(isCreateUI, false);
    gamekit::SetActive(buttonMain, true);
    gamekit::SetActive(pannelMain, true);
    gamekit::SetActive(pannelCreate, false);
    // Clearing the flag makes the change of panels happen once per save; left set, it would force
    // the menu back in every frame.
    BTGlobal::isSaveSelfData = false;
}

}  // namespace rowing
