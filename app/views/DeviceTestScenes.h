#pragma once
// The scenes of the device test components, each under its component's name. The data monitor's
// scene holds the bridge with its debug overlay on, the message layer and a hall whose machine-kind
// choice the monitor makes; the picture test loads the HTTP test picture (see HttpTestLoader).

class DeviceTestScenes {
public:
    static constexpr const char* testData = "TestData";
    static constexpr const char* testLaLiCheng = "TestLaLiCheng";
    static constexpr const char* testScene = "TestScene";
    static constexpr const char* testTexture = "TestTexture";

    // Registers the four scenes (the templates they are built from are the application's).
    static void Register();

    DeviceTestScenes() = delete;

private:
    static void BuildTestData();
    static void BuildTestLaLiCheng();
    static void BuildTestScene();
    static void BuildTestTexture();
};
