#pragma once
// The in-game connect panel: a scene entered without a connected machine connects one here. The
// panel scans for ten seconds, lists every device the plug-in finds (no filter by machine kind) in
// pages of its rows, connects to the row the user taps and, once the machine is connected, shows a
// success message and a second later gives way to the scene's main panel. It does not poll the
// machine: the scene's machine reader refreshes KelvoGlobal.connect every frame.
//
// The page is static and outlives the scene; every list refresh brings it back within the pages
// the list has (a list that shrank leaves no empty page shown).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace gamekit {

class CommonButtonConnectBle;

class CommonBleConnectControl : public engine::Component {
public:
    static constexpr float kScanSeconds = 10;
    static constexpr float kListSeconds = 0.5f;
    static constexpr const char* kConnected = "蓝牙连接成功！";

    // The rows of one page: each with the children "LabelName" and "LabelAddress" (labels) and a
    // CommonButtonConnectBle on the row itself.
    std::vector<engine::Ref<engine::GameObject>> bleList;
    engine::Ref<engine::GameObject> pannelMain;
    engine::Ref<engine::GameObject> dialogLoading;
    engine::Ref<engine::GameObject> dialogState;
    engine::Ref<engine::UILabel> labelHint;
    engine::Ref<engine::GameObject> btnSearch;
    engine::Ref<engine::GameObject> searching;

    static inline bool isSearch = false;
    static inline bool isConnect = false;  // the success message has been shown
    static inline std::int32_t index = 0;  // the page shown, from 0

    // The panel's set-up, when it first starts in its scene.
    void Init();
    // Refreshes the found lists and the rows of the page.
    void GetBleList();
    // After the success message: the main panel in place of this one.
    void ConnectState();

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
    // The last page of a list of `devices` entries in pages of `rows` rows (0 for an empty list).
    [[nodiscard]] static std::int32_t LastPage(std::size_t devices, int rows);

    static void ResetToDefaults();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    struct Row {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::UILabel> name;
        engine::Ref<engine::UILabel> address;
        engine::Ref<CommonButtonConnectBle> button;
    };

    void BuildRows();
    void ShowConnected();
    void StepScan(float seconds);
    void ShowRow(const Row& row, std::size_t device) const;

    std::vector<Row> rows_;
    float scanTime_ = 0;
    float listTime_ = 0;
};

}  // namespace gamekit
