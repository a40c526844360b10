// The design data of the hall: the machine-kind buttons, the device panels (searching, nothing
// found, the list and its row template), the game-mode panel, the resting-heart-rate prompt, the
// tabs of the four main views and the pet. Laid out for the 1080 × 1920 portrait design.

#include <array>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/AppTemplates.h"
#include "app/views/DeviceButtons.h"
#include "app/views/FunctionTabs.h"
#include "app/views/HallControl.h"
#include "app/views/PetControl.h"
#include "app/views/ViewParts.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kListWidth = 900;
constexpr int kListHeight = 800;
// With the gap of 20 added in BuildDeviceList, rows repeat every 140 units, so the 800 high list
// shows five whole rows and most of a sixth.
constexpr int kRowHeight = 120;
constexpr int kPetDepth = 5;
// The search button and the skip buttons of the panels stand side by side in one row, as the
// nothing-found panel and a list after its scan show them together.
constexpr float kSearchButtonX = -220.f;
// Measured in the content's coordinates, like the other two values of the row. The centres lie 440
// apart and the buttons are 400 wide, which leaves a gap of 40.
constexpr float kSkipButtonX = 220.f;
constexpr float kButtonRowY = -400.f;
constexpr int kOverPetDepth = kPetDepth + 1;

// Puts a button at 3 and its caption at 4, both below the pet at 5.
constexpr int kButtonDepth = 3;

// A touchable sprite with an optional caption over it.
GameObject& ButtonNode(Transform& parent, const std::string& name, const Vector3& position,
                       const std::string& sprite, int width, int height, const std::string& caption = "",
                       int depth = kButtonDepth) {
    GameObject& object = ViewBuilder::Node(name, parent, position);
    ViewBuilder::Sprite(object, sprite, width, height, depth);
    ViewBuilder::TouchArea(object);
    // No label node is made for an empty caption. Otherwise the text keeps a margin of 10 on each
    // side: a 400 × 110 button gets a 380 × 90 label.
    if (!caption.empty())
        ViewBuilder::Label(ViewBuilder::Node("Label", object.transform()), caption, width - 20, height - 20,
                           depth + 1, FontSizes::kCaption);
    return object;
}

// The order of the kinds is a contract with InitDeviceButtons, which picks a button by its index.
// Moving an entry here without changing the indices there would mark the wrong button.
void BuildDeviceButtons(HallControl& hall, Transform& content) {
    struct Kind {
        const char* name;
        const char* sprite;
        const char* caption;
        AppGlobal::DeviceType type;
    };
    // The third button serves the ski machine and the treadmill.
    const std::array<Kind, 4> kinds{{
        {"RowingButton", "device_rowing", "划船机", AppGlobal::DeviceType::Rowing},
        {"BicycleButton", "device_bicycle", "单车", AppGlobal::DeviceType::Bicycle},
        {"SkiButton", "device_ski", "滑雪机", AppGlobal::DeviceType::SkiMachine},
        {"MoreButton", "device_more", "更多", AppGlobal::DeviceType::More},
    }};
    GameObject& row = ViewBuilder::Node("DeviceButtons", content, Vector3(0, 700, 0));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Gives -390, -130, 130 and 390: the row is centred, and buttons 220 wide stand 40 apart.
        const float x = -390.f + 260.f * static_cast<float>(i);
        GameObject& object = ButtonNode(row.transform(), kinds[i].name, Vector3(x, 0, 0), kinds[i].sprite,
                                        220, 220, kinds[i].caption);
        auto& button = FunctionTabs::SelectableButton<DeviceButton>(object, kinds[i].sprite);
        button.deviceType = kinds[i].type;
        hall.deviceButtons[i] = &button;
    }
}

void BuildMessageMark(HallControl& hall, Transform& content) {
    GameObject& icon = ViewBuilder::Node("MessageIcon", content, Vector3(460, 880, 0));
    ViewBuilder::Sprite(icon, "message", 80, 80, 3);
    // The notices open over the hall, so that reading them clears its mark.
    ViewBuilder::TouchArea(icon);
    icon.AddComponent<ChangeViewButton>().nextView = AppTemplates::messageView;
    GameObject& dot = ViewBuilder::Node("NewMessage", icon.transform(), Vector3(30, 30, 0));
    ViewBuilder::Sprite(dot, "red_dot", 24, 24, 4);
    // Hidden until ShowNewMessageTips is called with true.
    dot.SetActive(false);
    hall.newMessageSprite = &dot;
}

void BuildSkipButton(Transform& parent, const Vector3& position) {
    ButtonNode(parent, "SkipButton", position, "button_skip", 400, 110, "跳过连接")
        .AddComponent<SkipDeviceButton>();
}

void BuildSearchView(HallControl& hall, Transform& content) {
    GameObject& view = ViewBuilder::Node("SearchView", content, Vector3(0, 200, 0));
    GameObject& icon = ViewBuilder::Node("Bluetooth", view.transform());
    hall.bluetoothSprite = &ViewBuilder::Sprite(icon, "lanya", 200, 200, 3);
    for (std::size_t i = 0; i < hall.leftPoints.size(); ++i) {
        // The first dot lies farthest out: index 0 gives 140 + 50 × 3 = 290, index 3 gives 140.
        // DynamicPoints counts down from the last index and relies on this to grow outwards from
        // the icon.
        const float offset = 140.f + 50.f * static_cast<float>(hall.leftPoints.size() - 1 - i);
        const std::string dot = "dian" + std::to_string(i + 1);
        GameObject& left =
            ViewBuilder::Node("LeftPoint" + std::to_string(i + 1), view.transform(), Vector3(-offset, 0, 0));
        hall.leftPoints[i] = &ViewBuilder::Sprite(left, dot, 30, 30, 3);
        GameObject& right =
            ViewBuilder::Node("RightPoint" + std::to_string(i + 1), view.transform(), Vector3(offset, 0, 0));
        hall.rightPoints[i] = &ViewBuilder::Sprite(right, dot, 30, 30, 3);
    }
    // Starts without text because the searching and the nothing-found panels each set their own
    // when drawn.
    hall.searchStateLabel =
        &ViewBuilder::Label(ViewBuilder::Node("StateLabel", view.transform(), Vector3(0, -200, 0)), "", 800,
                            80, 3, FontSizes::kBody);
    // The shared row is given in content coordinates, so the panel's own position is taken off.
    // With the view at y 200 the button gets (220, -600) locally and lands at (220, -400).
    BuildSkipButton(view.transform(),
                    Vector3(kSkipButtonX, kButtonRowY, 0) - view.transform().localPosition());
    hall.searchView = &view;
    // One scale for each step of DynamicPoints: the icon grows to 1.2 and shrinks again, so the
    // jump back to the first entry is as small as the other steps.
    hall.changeScale = {Vector3(1, 1, 1), Vector3(1.1f, 1.1f, 1), Vector3(1.2f, 1.2f, 1),
                        Vector3(1.1f, 1.1f, 1)};
}

void BuildDeviceList(HallControl& hall, Transform& content) {
    auto& scroll =
        ViewParts::ScrollArea(content, "BluetoothList", Vector3(0, 150, 0), kListWidth, kListHeight);
    GameObject& list = scroll.gameObject();
    hall.bluetoothView = &list;

    GameObject& drag = ViewBuilder::Node("DragArea", content, Vector3(0, 150, 0));
    // A touch area only, with nothing to show: it catches the drags between and below the rows.
    ViewBuilder::TouchArea(drag).SetSize(engine::Vector2(kListWidth, kListHeight));
    drag.AddComponent<engine::UIDragScrollView>().SetScrollView(&scroll);
    // Hung on the drag area and not on the list, so the button keeps its place while the rows
    // scroll and still comes and goes with them. The area stands at y 150, so the local position
    // is (220, -550).
    BuildSkipButton(drag.transform(),
                    Vector3(kSkipButtonX, kButtonRowY, 0) - drag.transform().localPosition());
    hall.btDragScroll = &drag;

    // The list keeps the template's name, not an object; it must be the name under which
    // RegisterTemplates enters the row.
    hall.bluetoothItem = HallControl::kRowTemplate;
    // Centre of the first row, its upper edge level with the top of the list: 400 - 60 = 340. The
    // interval is negative because y grows upwards, so the next rows lie at 200 and 60.
    hall.btStartPosition = Vector3(0, kListHeight / 2.f - kRowHeight / 2.f, 0);
    hall.btInterval = Vector3(0, -(kRowHeight + 20.f), 0);
    list.SetActive(false);
    drag.SetActive(false);

    // A child of the content and not of a panel, since it is switched separately from the search
    // view and the list. Its position therefore needs no correction.
    GameObject& search = ButtonNode(content, "SearchButton", Vector3(kSearchButtonX, kButtonRowY, 0),
                                    "button_search", 400, 110, "重新搜索");
    search.AddComponent<SearchBTButton>();
    search.SetActive(false);
    hall.searchButtonView = &search;
}

void BuildGameView(HallControl& hall, Transform& content) {
    GameObject& view = ViewBuilder::Node("GameView", content, Vector3(0, 100, 0));
    // The order fixes the places in gameButtons, and SetGameButton hands out pictures by place. A
    // mode moved here needs its picture moved in ModeButtonsOf too.
    const std::array<AppGlobal::GameMode, 4> modes{AppGlobal::GameMode::Base, AppGlobal::GameMode::Single,
                                                   AppGlobal::GameMode::Multi, AppGlobal::GameMode::Coach};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // Fills a grid of two by two row by row: button 0 is at (-230, 230), 1 at (230, 230), 2 at
        // (-230, -230) and 3 at (230, -230). At 420 wide they leave a gap of 40.
        const float x = i % 2 == 0 ? -230.f : 230.f;
        const float y = i < 2 ? 230.f : -230.f;
        // Built without a picture, because DrawGamePanel has SetGameButton choose one for the kind
        // before the panel is shown.
        GameObject& object =
            ButtonNode(view.transform(), "ModeButton" + std::to_string(i), Vector3(x, y, 0), "", 420, 420);
        auto& button = object.AddComponent<GameModeButton>();
        button.gameMode = modes[i];
        button.changeColor = true;
        hall.gameButtons.emplace_back(&button);
    }
    GameObject& note = ViewBuilder::Node("NoGameTips", view.transform(), Vector3(0, -560, 0));
    // Over the pet, which walks below the mode buttons.
    ViewBuilder::Label(note, "当前设备暂无可用模式", 800, 80, kOverPetDepth, FontSizes::kBody);
    note.SetActive(false);
    hall.nogameTips = &note;
    hall.gameView = &view;
}

void BuildRestingHRPrompt(HallControl& hall, Transform& root) {
    // Over the hall: its mask, then its box, then what the box holds.
    constexpr int kMaskDepth = 10;
    // Two above the mask leaves the level between them for the box. The title, field and button
    // are at 12 and their texts at 13, all above the pet and the mode buttons.
    constexpr int kContentDepth = kMaskDepth + 2;
    GameObject& view = ViewBuilder::Node("RestingHRView", root);
    GameObject& mask = ViewBuilder::Node("Mask", view.transform());
    ViewBuilder::Sprite(mask, "mask", 1080, 1920, kMaskDepth).SetColor(engine::Color(0, 0, 0, 0.5f));
    // The mask covers the whole design area, so a touch beside the box lands on it and not on the
    // hall's buttons behind.
    ViewBuilder::TouchArea(mask);
    ViewBuilder::Sprite(ViewBuilder::Node("Box", view.transform()), "dialog_bg", 800, 600, kMaskDepth + 1);
    ViewBuilder::Label(ViewBuilder::Node("Title", view.transform(), Vector3(0, 200, 0)), "请输入您的静息心率",
                       700, 80, kContentDepth, FontSizes::kTitle);
    GameObject& field = ViewBuilder::Node("RestingHRInput", view.transform(), Vector3(0, 40, 0));
    ViewBuilder::Sprite(field, "input_bg", 600, 110, kContentDepth);
    ViewBuilder::TouchArea(field);
    auto& input = field.AddComponent<engine::UIInput>();
    input.SetLabel(&ViewBuilder::Label(ViewBuilder::Node("Label", field.transform()), "", 560, 90,
                                       kContentDepth + 1, FontSizes::kBody));
    input.SetDefaultText("静息心率(次/分)");
    // Three characters are enough for any heart rate; the field cannot hold more than three
    // digits.
    input.SetCharacterLimit(3);
    ButtonNode(view.transform(), "SaveButton", Vector3(0, -170, 0), "button", 300, 100, "保存", kContentDepth)
        .AddComponent<SaveRestingHRButton>();
    // Stays hidden until ShowSetResingHR opens it.
    view.SetActive(false);
    hall.restinghrView = &view;
    hall.restinghrInput = &input;
}

void BuildPet(Transform& content) {
    GameObject& pet = ViewBuilder::Node("Pet", content, Vector3(-300, -560, 0));
    GameObject& body = ViewBuilder::Node("Body", pet.transform());
    ViewBuilder::Sprite(body, "pet", 240, 240, kPetDepth);
    auto& animation = pet.AddComponent<engine::Animation>();
    auto& control = pet.AddComponent<PetControl>();
    // Names, speeds and the lengths below belong together by index. An animation added to one must
    // be added to all three, since the loop takes its names from this list by the index of the
    // length.
    control.animationNames = {"idle", "wave", "dance", "spin"};
    control.animationSpeeds = {1.f, 1.f, 1.2f, 0.8f};
    const std::array<float, 4> lengths{2.f, 2.f, 3.f, 2.4f};
    // Only the first clip, "idle", loops, and it is the one started below; the other three play
    // once and end.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        animation.AddClip(control.animationNames[i], lengths[i],
                          i == 0 ? engine::WrapMode::Loop : engine::WrapMode::Once);
    animation.Play(control.animationNames.front());
    auto& audio = pet.AddComponent<engine::AudioSource>();
    audio.SetPlayOnAwake(false);
    control.petObj = &body;
    control.petAnimation = &animation;
    control.audioSource = &audio;
    // The ranges hold the starting place (-300, -560); a new start or range should keep it inside.
    control.xRange = engine::Vector2(-380, 380);
    control.yRange = engine::Vector2(-620, -420);
    for (const auto& [name, length] : {std::pair{"pet_hi1", 1.2f}, std::pair{"pet_hi2", 1.4f}})
        control.hiClips.push_back(engine::AudioClip::Register(name, length));
    control.comeonClips.push_back(engine::AudioClip::Register("pet_comeon", 1.6f));
}

GameObject& BuildHall(Transform* parent) {
    GameObject& root = GameObject::Create(HallControl::kTemplate, parent);
    // Added before the parts are built, because the builders store what they create in this
    // component.
    auto& hall = root.AddComponent<HallControl>();
    GameObject& background = ViewBuilder::Node("Background", root.transform());
    ViewBuilder::Sprite(background, "hall_bg", 1080, 1920, 0);
    hall.fullScreens.emplace_back(&background.transform());
    GameObject& content = ViewBuilder::Node("Content", root.transform());
    hall.keepAspectXs.emplace_back(&content.transform());
    BuildDeviceButtons(hall, content.transform());
    BuildMessageMark(hall, content.transform());
    BuildSearchView(hall, content.transform());
    BuildDeviceList(hall, content.transform());
    BuildGameView(hall, content.transform());
    BuildPet(content.transform());
    FunctionTabs::Build(content.transform(), FunctionButton::Function::Sports);
    // Attached to the root beside the content, not inside it, so it does not belong to the part
    // registered in keepAspectXs.
    BuildRestingHRPrompt(hall, root.transform());
    // BuildSearchView leaves its panel active, unlike the list and the search button. Hidden here,
    // it leaves the game view as the visible panel, which matches the starting state Free.
    hall.searchView->SetActive(false);
    return root;
}

GameObject& BuildRow(Transform* parent) {
    GameObject& row = GameObject::Create(HallControl::kRowTemplate, parent);
    ViewBuilder::Sprite(row, "item_bg", kListWidth, kRowHeight, 2);
    ViewBuilder::TouchArea(row);
    // No scroll view is set, unlike for the drag area: the template is built without knowing the
    // list it will be placed in.
    row.AddComponent<engine::UIDragScrollView>();
    auto& name = ViewBuilder::Label(ViewBuilder::Node("NameLabel", row.transform(), Vector3(-150, 25, 0)), "",
                                    500, 60, 3, FontSizes::kBody);
    auto& address =
        ViewBuilder::Label(ViewBuilder::Node("AddressLabel", row.transform(), Vector3(-150, -32, 0)), "", 500,
                           50, 3, FontSizes::kSmall);
    // The name is part of the row's contract, as the hall expects the bind component on a child
    // called "BindButton". The button spans x 220 to 420, clear of the labels, which end at 100,
    // and inside the row's edge at 450.
    GameObject& bind =
        ButtonNode(row.transform(), "BindButton", Vector3(320, 0, 0), "button_bind", 200, 90, "连接");
    auto& button = bind.AddComponent<BindBTButton>();
    // The button is given both labels, so the name and address shown in a row are also within
    // reach of its bind button.
    button.nameLabel = &name;
    button.addressLabel = &address;
    return row;
}

}  // namespace

// Both names must be registered before either is created: the hall itself by kTemplate, and its
// list rows by the name kept in bluetoothItem.
void HallControl::RegisterTemplates() {
    engine::Templates::Register(kTemplate, &BuildHall);
    engine::Templates::Register(kRowTemplate, &BuildRow);
}
