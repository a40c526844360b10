#pragma once
// Scene components with which a developer checks the device link on a real phone without the
// application's views: a data monitor for any machine, a tension-scale monitor, a rowing drive
// test and a picture-loading test. DeviceTestScenes registers a scene for each.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

// Shows every value of any machine in the bridge's debug overlay (which must be switched on). It
// chooses the hall's "More" kind, so the scene must hold a hall.
class TestData : public engine::Component {
protected:
    void Start() override;
    void Update() override;
};

// Shows the tension scale's raw data and the live scale values.
class TestLaLiCheng : public engine::Component {
public:
    engine::Ref<engine::UILabel> dataLabel;

    // Bound to the scene's two buttons.
    void Connect();
    void Disconnect();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] static std::string DataText();
};

// Moves its object forward with the rowing machine's speed and turns it with the machine's up
// and down keys. It runs no statistics step, so the speed of a stroke holds until the next one.
class TestScene : public engine::Component {
public:
    float rotateSpeed = 30;  // degrees per second
    float baseSpeed = 1;
    float moveSpeed = 0;  // last movement speed

    [[nodiscard]] int rotateDir() const { return rotateDir_; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int rotateDir_ = 0;  // -1, 0 or 1
};

// Loads the picture at `url` into its widget and gives the widget the picture's height.
class TestTexture : public engine::Component {
public:
    engine::Ref<engine::UITexture> texture;
    std::string url;

protected:
    void Start() override;
    void Update() override;
};
