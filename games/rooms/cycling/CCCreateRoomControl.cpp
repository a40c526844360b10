/*
 * Holds the choices for a new room and sends them when asked. Touch buttons call the Choose
 * methods directly, while Update polls the keys, which move between rows and end in the same
 * methods. The choices are kept in the Neo statics that CreateRoom sends, and the highlights are
 * redrawn with each change. The reply comes back through createSuccess and errorNum, which Update
 * handles and clears. Hiding the form resets it, so leaving by Back or ToRoom needs no extra
 * cleanup.
 */
#include "games/rooms/cycling/CCCreateRoomControl.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCTipsControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"

namespace cyclingrooms {
namespace {

constexpr const char* kTag = "cyclingrooms";
constexpr std::int32_t kSecondsPerMinute = 60;

// The statics outlive any one form object, so their defaults are also restored through the
// engine's reset hook. No labels are read there, which is why OnEnable works out targetNeo again.
const engine::ResetHook resetCCCreateRoomControl{&CCCreateRoomControl::ResetToDefaults};

// A missing button or a button without a "Mask" child is skipped, so callers can pass unset
// references.
void Highlight(engine::GameObject* button, bool on) {
    if (!button)
        return;
    if (engine::Transform* mask = button->transform().Find("Mask"))
        mask->gameObject().SetActive(on);
}

void ShowTip(const char* text) {
    if (auto* tips = CCTipsControl::Instance.get())
        tips->ShowTips(text);
}

}  // namespace

std::int32_t CCCreateRoomControl::modeNeo = 0;
std::int32_t CCCreateRoomControl::targetNeo = 1;
std::int32_t CCCreateRoomControl::sceneidNeo = 0;
std::int32_t CCCreateRoomControl::btnIndex = 0;

void CCCreateRoomControl::ResetToDefaults() {
    modeNeo = 0;
    targetNeo = 1;
    sceneidNeo = 0;
    btnIndex = 0;
}

void CCCreateRoomControl::Awake() {
    Instance.Set(this);
}

void CCCreateRoomControl::OnDestroy() {
    Instance.Clear(this);
}

void CCCreateRoomControl::OnEnable() {
    // The form is built hidden: its first showing starts from the reset state too.
    if (!everShown_) {
        everShown_ = true;
        ResetForm();
    }
    createSuccess = false;
    // Must come after ResetForm, which blanks this label; the other way round the first showing
    // would have no number.
    if (labelRoomName)
        labelRoomName->SetText(engine::text::Padded(engine::Random::Range(0, 1000), 3));
    // The form is in time mode here, because ResetForm ran at the first showing or at the last
    // hiding. A first label of 10 gives 600 seconds.
    if (const auto value = TargetValue(CCMode::Time, selectTargetIndex))
        targetNeo = *value * kSecondsPerMinute;
}

void CCCreateRoomControl::OnDisable() {
    ResetForm();
}

void CCCreateRoomControl::ResetForm() {
    if (nameInput)
        nameInput->SetValue("");
    if (timeCheckBox)
        timeCheckBox->SetValue(true);
    if (distanceCheckBox)
        distanceCheckBox->SetValue(false);
    for (int i = 0; i < kTargets; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (timeTargetCheckBox[at])
            timeTargetCheckBox[at]->SetValue(i == 0);
        if (distanceTargetCheckBox[at])
            distanceTargetCheckBox[at]->SetValue(i == 0);
    }
    selectIndex = ModeRow;
    selectTargetIndex = 0;
    modeNeo = static_cast<std::int32_t>(CCMode::Time);
    // If the first label cannot be read it counts as 1 minute, so the target becomes 60 seconds.
    targetNeo = TargetValue(CCMode::Time, 0).value_or(1) * kSecondsPerMinute;
    sceneidNeo = 0;
    btnIndex = 0;
    if (labelRoomName)
        labelRoomName->SetText("");
    ShowMode(static_cast<std::int32_t>(CCMode::Time));
    HighlightTarget(CCMode::Time, 0);
    // Both target groups go back to their first button, including the one that ShowMode has just
    // hidden.
    HighlightTarget(CCMode::Distance, 0);
    HighlightScene(0);
    if (spriteButton[0])
        spriteButton[0]->SetSpriteName(kCreateSprite);
    if (spriteButton[1])
        spriteButton[1]->SetSpriteName(kBackSprite);
}

void CCCreateRoomControl::Update() {
    if (createSuccess) {
        // Cleared before the switch, so one success opens the room once.
        createSuccess = false;
        if (auto* tips = CCTipsControl::Instance.get())
            tips->HideDataLoading();
        ToRoom();
    }
    Keys();
    if (errorNum == CCProtocolCommand::EPT_CREATEROOM_FAIL)
        ShowTip("创建失败");
    // Cleared every frame, so a failure shows its tip once; a code other than the create failure
    // is dropped.
    errorNum = -1;
}

void CCCreateRoomControl::Keys() {
    using engine::Input;
    using engine::KeyCode;
    // While the name is being typed, A, D and Space are letters of it.
    const bool typing = nameInput && nameInput->isSelected();
    // One chain, so at most one key acts per frame, with A tested first and Escape last. Escape
    // has no typing check and still goes back while the name is being typed.
    if (!typing && Input::GetKeyDown(KeyCode::A))
        MoveWithin(-1);
    else if (!typing && Input::GetKeyDown(KeyCode::D))
        MoveWithin(1);
    else if (!typing && Input::GetKeyDown(KeyCode::Space))
        Next();
    else if (Input::GetKeyDown(KeyCode::Escape))
        Previous();
}

// Moves the choice of the current row one place left (-1) or right (1). The rows stop at their
// ends: from target 5 a step right gives 6, which is out of range, and nothing changes.
void CCCreateRoomControl::MoveWithin(int step) {
    switch (selectIndex) {
        case ModeRow: {
            // With two modes the direction alone picks one. ChooseMode is skipped for the mode
            // already chosen, since it would put the target back to the first.
            const std::int32_t wanted = step < 0 ? 0 : 1;
            if (modeNeo != wanted)
                ChooseMode(wanted);
            break;
        }
        case TargetRow: {
            const std::int32_t next = selectTargetIndex + step;
            if (next >= 0 && next < kTargets)
                ChooseTarget(static_cast<CCMode>(modeNeo), next);
            break;
        }
        case SceneRow: {
            const std::int32_t next = sceneidNeo + step;
            if (next >= 0 && next < kScenes) {
                // Both calls are needed: ChooseScene sets the id sent with the request and the
                // highlight, SelectScene the id in TMGameGlobal. With just one of them the two
                // could name different scenes.
                ChooseScene(next);
                SelectScene(next);
            }
            break;
        }
        case ButtonRow:
            FocusButton(step < 0 ? 0 : 1);
            break;
        default:
            break;
    }
}

// From the first three rows this moves down one row, and arriving at the buttons puts the focus on
// create. On the button row itself btnIndex decides between creating and going back.
void CCCreateRoomControl::Next() {
    if (selectIndex < ButtonRow) {
        ++selectIndex;
        if (selectIndex == ButtonRow)
            FocusButton(0);
        return;
    }
    if (btnIndex == 0)
        CreateRoom();
    else
        Back();
}

void CCCreateRoomControl::Previous() {
    // Only the step from the target row to the mode row changes a choice; going back from the
    // scene or button row keeps target and scene.
    switch (selectIndex) {
        case ModeRow:
            Back();
            return;
        case TargetRow:
            // The target that will be sent follows the highlight back to the first.
            selectIndex = ModeRow;
            selectTargetIndex = 0;
            HighlightTarget(CCMode::Time, 0);
            HighlightTarget(CCMode::Distance, 0);
            TakeTarget(static_cast<CCMode>(modeNeo), 0);
            return;
        case SceneRow:
            selectIndex = TargetRow;
            return;
        case ButtonRow:
            selectIndex = SceneRow;
            // No button has the focus outside the button row. btnIndex may keep its old value,
            // because Next focuses create again on return.
            if (spriteButton[0])
                spriteButton[0]->SetSpriteName(kCreateSprite);
            if (spriteButton[1])
                spriteButton[1]->SetSpriteName(kBackSprite);
            return;
        default:
            return;
    }
}

void CCCreateRoomControl::FocusButton(std::int32_t index) {
    btnIndex = index;
    if (spriteButton[0])
        spriteButton[0]->SetSpriteName(index == 0 ? kCreateFocusSprite : kCreateSprite);
    if (spriteButton[1])
        spriteButton[1]->SetSpriteName(index == 1 ? kBackFocusSprite : kBackSprite);
}

// The form stays open after sending. Update leaves for the room once createSuccess is set, or
// shows a tip for the failure code.
void CCCreateRoomControl::CreateRoom() {
    const std::string name = nameInput ? nameInput->value() : "";
    if (name.empty()) {
        ShowTip("请输入房间名");
        return;
    }
    if (auto* client = CCClient::Instance.get())
        client->SendCreateRoomMsg(name, modeNeo, targetNeo, sceneidNeo, kSeats);
}

void CCCreateRoomControl::Back() {
    if (hallView)
        hallView->SetActive(true);
    // Deactivating the object runs OnDisable, which resets the whole form.
    gameObject().SetActive(false);
}

void CCCreateRoomControl::ToRoom() {
    if (roomView)
        roomView->SetActive(true);
    gameObject().SetActive(false);
}

void CCCreateRoomControl::SelectScene(std::int32_t id) {
    sceneid = id;
    engine::Log::Info(kTag, "sceneid:" + std::to_string(id));
    TMGameGlobal::sceneid = id;
}

// A change of mode starts again at that mode's first target, because the old value is in the other
// unit: 600 seconds must not be sent as 600 kilometres.
void CCCreateRoomControl::ChooseMode(std::int32_t id) {
    if (id != 0 && id != 1)
        return;
    modeNeo = id;
    ShowMode(id);
    selectTargetIndex = 0;
    HighlightTarget(static_cast<CCMode>(id), 0);
    TakeTarget(static_cast<CCMode>(id), 0);
}

// Does not touch modeNeo, so `type` must be the mode in force. ShowMode shows one mode's target
// group at a time, and the keys pass modeNeo itself.
void CCCreateRoomControl::ChooseTarget(CCMode type, std::int32_t id) {
    if (!TargetValue(type, id))
        return;  // a button without a number has no effect
    selectTargetIndex = id;
    TakeTarget(type, id);
    HighlightTarget(type, id);
}

void CCCreateRoomControl::ChooseScene(std::int32_t id) {
    if (id < 0 || id >= kScenes)
        return;
    sceneidNeo = id;
    HighlightScene(id);
}

void CCCreateRoomControl::TakeTarget(CCMode type, std::int32_t id) {
    // Minutes become seconds and kilometres stay as they are: a label of 10 gives 600 in time mode
    // and 10 in distance mode.
    if (const auto value = TargetValue(type, id))
        targetNeo = type == CCMode::Time ? *value * kSecondsPerMinute : *value;
}

void CCCreateRoomControl::ShowMode(std::int32_t id) {
    const bool time = id == static_cast<std::int32_t>(CCMode::Time);
    Highlight(spriteTime.get(), time);
    Highlight(spriteDistance.get(), !time);
    if (timeTargetObj)
        timeTargetObj->SetActive(time);
    if (distanceTargetObj)
        distanceTargetObj->SetActive(!time);
}

void CCCreateRoomControl::HighlightTarget(CCMode type, std::int32_t id) {
    const auto& targets = Targets(type);
    for (int i = 0; i < kTargets; ++i) Highlight(targets[static_cast<std::size_t>(i)].get(), i == id);
}

void CCCreateRoomControl::HighlightScene(std::int32_t id) {
    for (int i = 0; i < kScenes; ++i) Highlight(spriteScene[static_cast<std::size_t>(i)].get(), i == id);
}

// Any mode other than Time gives the distance buttons. The result refers to the form's own array
// and is valid only as long as the form.
const std::array<engine::Ref<engine::GameObject>, CCCreateRoomControl::kTargets>&
CCCreateRoomControl::Targets(CCMode type) const {
    return type == CCMode::Time ? timeValue : distanceValue;
}

std::optional<std::int32_t> CCCreateRoomControl::TargetValue(CCMode type, std::int32_t id) const {
    // Checked before the cast, since a negative id would turn into a huge index.
    if (id < 0 || id >= kTargets)
        return std::nullopt;
    const engine::GameObject* button = Targets(type)[static_cast<std::size_t>(id)].get();
    // Each missing link, be it button, child or label component, leads to an empty result instead
    // of a null access.
    const engine::Transform* label = button ? button->transform().Find("Label") : nullptr;
    const auto* text = label ? label->gameObject().GetComponent<engine::UILabel>() : nullptr;
    if (!text)
        return std::nullopt;
    return engine::text::TryParseInt(text->text());
}

// Works on `mode` and the toggles only; the Neo statics that CreateRoom sends are not affected.
void CCCreateRoomControl::SelectMode(bool timemode) {
    mode = timemode ? 0 : 1;
    if (timeTargetObj)
        timeTargetObj->SetActive(timemode);
    if (distanceTargetObj)
        distanceTargetObj->SetActive(!timemode);
    auto& toggles = timemode ? timeTargetCheckBox : distanceTargetCheckBox;
    for (int i = 0; i < kTargets; ++i)
        if (auto& toggle = toggles[static_cast<std::size_t>(i)])
            toggle->SetValue(i == 0);
}

// A call with `select` false or with text that is no whole number leaves `target` as it was.
void CCCreateRoomControl::SelectTarget(bool select, const std::string& value) {
    if (!select)
        return;
    const auto number = engine::text::TryParseInt(value);
    if (!number)
        return;
    // Depends on the mode SelectMode set last: 5 becomes 300 seconds in mode 0 and stays 5 in mode
    // 1.
    target = mode == 0 ? *number * kSecondsPerMinute : *number;
    engine::Log::Info(kTag, "target:" + std::to_string(target));
}

}  // namespace cyclingrooms
