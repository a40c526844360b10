#pragma once
// The hall: the "Sports" tab of the application scene, the one place where the user chooses the
// kind of machine and connects one. It scans through the device bridge for machines of the chosen
// kind, lists them, binds the chosen one, watches the link every frame and scans again when the
// link drops; once a machine is connected (or the user goes on without one) it shows the game-mode
// panel, whose buttons start the modes by the scene tables of AppGlobal. When it is created it
// logs in again with the stored user id and checks for new notices; it hosts the
// resting-heart-rate prompt shown after a login.
//
// Device panel states: Free (game panel, no machine), Searching, Empty (scan over, nothing
// listed), Devices (list shown), Binded (machine connected, game panel). A panel is drawn only on
// entry to its state.
//
// Sections of the implementation: HallControl.cpp (creation, frame, panels, prompt, notices),
// HallConnection.cpp (kind choice, scan, list, bind, link), HallGame.cpp (mode start, bundles),
// HallView.cpp (the view's design data).

#include <array>
#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "app/state/AppGlobal.h"
#include "app/views/HallButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class HallControl : public BaseView, public AccountViews::Hall {
public:
    enum class State : int { None = -1, Free = 0, Searching = 1, Empty = 2, Devices = 3, Binded = 4 };

    static constexpr const char* kTemplate = "HallView";
    static constexpr const char* kRowTemplate = "HallBluetoothItem";
    // Seconds a scan runs; seconds after which a connection attempt is given up.
    static constexpr int SCAN_PERIOD = 10;
    static constexpr int CONNECT_PERIOD = 30;

    static inline engine::InstanceSlot<HallControl> Instance;

    // Registers the hall's templates (the view and its list row) and gives the application
    // controller the hall's resting-heart-rate prompt and the unloading of content bundles.
    static void Register();

    // Last mode started and its scene, bundle sub-path and bundle name.
    int igameMode = 0;
    std::string gamescene;
    std::string subpath;
    std::string abname;
    // A bundle download started here runs.
    bool download = false;
    State state = State::Free;
    State lastState = State::None;
    bool skipDevice = false;
    // Screen adaptation in portrait runs (from 0.2 s after creation).
    bool resetUI = false;

    // Wired in the view's design data.
    std::array<engine::Ref<DeviceButton>, 4> deviceButtons;
    engine::Ref<DeviceButton> currentDeviceButton;
    engine::Ref<engine::GameObject> newMessageSprite;
    engine::Ref<engine::GameObject> searchView;
    engine::Ref<engine::UISprite> bluetoothSprite;
    std::array<engine::Vector3, 4> changeScale{};
    std::array<engine::Ref<engine::UISprite>, 4> leftPoints;
    std::array<engine::Ref<engine::UISprite>, 4> rightPoints;
    engine::Ref<engine::UILabel> searchStateLabel;
    engine::Ref<engine::GameObject> btDragScroll;
    // A clipped scrolling panel; the rows are its children.
    engine::Ref<engine::GameObject> bluetoothView;
    engine::Vector2 bluetoothBasePos;
    // Template of one row; its child "BindButton" carries a BindBTButton.
    std::string bluetoothItem;
    engine::Vector3 btStartPosition;
    engine::Vector3 btInterval;
    engine::Ref<engine::GameObject> searchButtonView;
    engine::Ref<engine::GameObject> gameView;
    std::vector<engine::Ref<GameModeButton>> gameButtons;
    engine::Ref<engine::GameObject> nogameTips;
    engine::Ref<engine::GameObject> restinghrView;
    engine::Ref<engine::UIInput> restinghrInput;

    // --- Machine and connection --------------------------------------------------------------
    void SelectDeviceType(AppGlobal::DeviceType kind);
    void SearchDevice();
    void StopScan();
    void BindBluetooth(const std::string& address);
    void ConnectFail();
    void ConnectSuccess();
    void ConnectOver();
    void ConnectHRDevice();
    void SkipConnectDevice();
    // Marks the kind's button again.
    void InitView();

    // --- Notices and the resting-heart-rate prompt ---------------------------------------------
    void ShowNewMessageTips(bool active) override;
    void ShowSetResingHR();
    void SaveRestingHR();
    void SaveRestingHRSuccess() override;

    // --- Modes ---------------------------------------------------------------------------------
    void SetGameButton();
    void StartGame(AppGlobal::GameMode mode);
    void DownloadGame();
    void UpdateProgress();

    // Escape asks whether to quit.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The view and row templates (HallView.cpp).
    static void RegisterTemplates();
    void InitData();
    void InitDeviceButtons();
    void SetResetUI();
    void ShowCurrentState();
    void DrawGamePanel();
    void DrawSearchingPanel();
    void DrawEmptyPanel();
    void DrawListPanel();
    void ShowList(bool shown);
    [[nodiscard]] engine::Routine DynamicPoints();
    void UpdateBluetoothList();
    void AddNewDevice(int count);
    void ConnectState();
    // The connected machine serves the chosen kind.
    [[nodiscard]] bool ConnectedMachineServes() const;
};
