#pragma once
// The templates of the device views of the application scene: calibration and its explanation,
// the heart-rate view with its chart object, and the health view. Other views open them by name
// (a ChangeViewButton with one of the names below).

class DeviceViews {
public:
    static constexpr const char* calibrationView = "CalibrationView";
    static constexpr const char* calibrationExplainView = "CalibrationExplainView";
    static constexpr const char* heartRateView = "HeartRateView";
    static constexpr const char* heartRateTable = "HeartRateTable";
    static constexpr const char* healthView = "HealthView";

    // Registers every template above (again after an engine reset).
    static void RegisterTemplates();

    DeviceViews() = delete;
};
