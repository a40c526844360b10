/*
 * Keeps the screen's widget references and its chart clock, while the values shown come from
 * KelvoGlobal, SCGlobal and SCNetGlobal. Other components reach it through Instance: remote riders
 * ask it for a map marker, and the backend code hands it the best result. The engine hooks run
 * Awake, then Start, then Update once per frame.
 */
#pragma once
// The ride's screen: the live values, the five riders who have ridden furthest with their likes,
// chat lines drifting across the view, heart-rate and power charts sampled every 5 s, a small map
// with a marker per rider, the settings view, and the end report with the scene's best result.

#include <array>
#include <cstdint>
#include <string>

#include "engine/charts/LineChart.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "games/online/scenic/SCUserItem.h"

namespace scenic {

class SCGameUIControl : public engine::Component {
public:
    static constexpr int kRideMapSize = 360;
    static constexpr int kReportMapSize = 552;
    // World length that spans the whole map, for both map sizes; a larger value draws the markers
    // closer to the centre.
    static constexpr float kMapWorldSize = 2048;
    // World x and z of the point drawn at the map's origin.
    static constexpr float kMapCentreX = 1027.7378f;
    static constexpr float kMapCentreZ = -375.488f;
    // Riders ranked below the last row are not listed, but they still count in onlineCountLabel.
    static constexpr int kRows = 5;

    // Two toggles showing opposite values of one flag. The change handlers read only the on
    // toggle.
    struct TogglePair {
        engine::Ref<engine::UIToggle> on;
        engine::Ref<engine::UIToggle> off;
    };

    // Filled by the first instance to wake and empty when there is no screen, so users test it
    // before each call.
    static inline engine::InstanceSlot<SCGameUIControl> Instance;

    // Views.
    engine::Ref<engine::GameObject> gameView;
    engine::Ref<engine::GameObject> settingView;
    engine::Ref<engine::GameObject> endView;
    // Live values.
    engine::Ref<engine::UILabel> speedLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> powerLabel;
    engine::Ref<engine::UILabel> heartrateLabel;
    engine::Ref<engine::UIProgressBar> distanceProgress;
    // Small map.
    engine::Ref<engine::Transform> smallmapParent;
    std::string smallmapMySprite;  // marker templates
    std::string smallmapOtherSprite;
    // Rider list.
    std::array<engine::Ref<SCUserItem>, kRows> useritems;
    engine::Ref<engine::UILabel> onlineCountLabel;
    // Chat.
    engine::Ref<engine::Transform> chatParent;
    std::string chatLabelTemplate;
    // Limits of the random local y at which a chat line starts, so that lines arriving together
    // are spread out.
    float chatHeightMin = -240;
    float chatHeightMax = 120;
    engine::Ref<engine::GameObject> functions;
    // Settings.
    engine::Ref<engine::UISlider> volumeSlider;
    TogglePair chatToggle;
    TogglePair heartrateToggle;
    TogglePair powerToggle;
    // Report.
    engine::Ref<engine::UILabel> resultPowerLabel;
    engine::Ref<engine::UILabel> resultDistanceLabel;
    engine::Ref<engine::UILabel> resultTimeLabel;
    engine::Ref<engine::UILabel> resultCalorieLabel;
    engine::Ref<engine::UILabel> resultLikeLabel;
    engine::Ref<engine::UILabel> resultPercentLabel;
    engine::Ref<engine::UILabel> resultMyBestRankLabel;
    engine::Ref<engine::UILabel> resultMyBestTimeLabel;
    engine::Ref<engine::UITexture> resultBestHeadTexture;
    engine::Ref<engine::UILabel> resultBestNameLabel;
    engine::Ref<engine::UILabel> resultBestTimeLabel;
    engine::Ref<engine::GameObject> resultSmallmapSprite;
    // Charts.
    engine::Ref<engine::GameObject> chartCanvas;
    engine::Ref<engine::LineChart> heartrateChart;
    engine::Ref<engine::LineChart> powerChart;
    // Samples taken so far, counted even when a chart is unset; decides when new axis labels are
    // needed.
    int currentDataCount = 0;
    int maxCacheDataNumber = 60;
    // Seconds summed from the frame times since the first Update.
    float currentTime = 0;
    // Whole second of the latest sample; the next is due refreshInterval after it.
    float refreshTime = 0;
    // Seconds. PrepareCharts also spaces its labels by this value, so a change after Start leaves
    // those labels at the old spacing.
    float refreshInterval = 5;

    void ShowReport();
    void SetBestReport(const std::string& mybestrank, const std::string& mybesttime,
                       const std::string& bestname, const std::string& headurl, const std::string& besttime);
    engine::GameObject* CreateSmallMapSprite(bool ismy, const engine::Vector3& pos);
    // Static, so riders can move their markers without looking up the screen.
    [[nodiscard]] static engine::Vector3 CaluateSmallMapPosition(const engine::Vector3& pos, int smsize);
    void DistanceRank();
    void SetVolume(float volume);
    void SetShowChat(bool show);
    void SetShowHeartrate(bool show);
    void SetShowPower(bool show);
    void SetViewConfig();
    void HideChart();
    void ChangeFunctionShow();
    void TestChartData();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IEShowReport();
    // The settings controls' change handlers.
    void VolumeChanged();
    void ChatToggleChanged();
    void HeartrateToggleChanged();
    void PowerToggleChanged();
    void PrepareCharts();
    void UpdateLiveValues();
    void ShowChat();
    void SampleCharts();
    static void ShowPair(const TogglePair& pair, bool flag);
};

}  // namespace scenic
