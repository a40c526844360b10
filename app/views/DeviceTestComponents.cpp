/*
 * Drives the device link straight from scene components, polling the plug-in each frame. The
 * components call static functions of KelvoDeviceAndroid, which are followed by reads of the
 * shared KelvoGlobal values. The two monitors present device data, the drive test turns speed and
 * keys into motion, and the picture test waits for a download.
 */
#include "app/views/DeviceTestComponents.h"

#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "app/views/HallControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"

// --- Data monitor ------------------------------------------------------------------------------

void TestData::Start() {
    // The screen must stay lit because a tester may watch values for minutes without touching the
    // phone.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    KelvoDeviceAndroid::CheckPermission();
    KelvoDeviceAndroid::KelvoDataInit();
    if (HallControl* hall = HallControl::Instance.get())
        hall->SelectDeviceType(AppGlobal::DeviceType::More);
    else
        engine::Log::Warning("views", "TestData: no hall in the scene; no machine kind chosen");
}

// Data is fetched before the type is tested, so a heart-rate band still gets its data read each
// frame; only the key and statistics steps are left out for it.
void TestData::Update() {
    KelvoDeviceAndroid::TestData();
    KelvoDeviceAndroid::GetDeviceData();
    // Type 0 is a heart-rate band alone: no keys, no workout.
    if (KelvoGlobal::deviceType == 0)
        return;
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::CalculateStatistics();
}

// --- Tension-scale monitor ---------------------------------------------------------------------

void TestLaLiCheng::RegisterMethods(engine::MethodTable& table) {
    // The two names are what the scene's buttons pass to their event lists, so renaming one here
    // means changing the button's method string too.
    Component::RegisterMethods(table);
    table.Add("Connect", &TestLaLiCheng::Connect);
    table.Add("Disconnect", &TestLaLiCheng::Disconnect);
}

void TestLaLiCheng::Start() {
    KelvoDeviceAndroid::CheckPermission();
}

void TestLaLiCheng::Update() {
    KelvoDeviceAndroid::CalculateLLCData();
    if (dataLabel)
        dataLabel->SetText(DataText());
}

std::string TestLaLiCheng::DataText() {
    using engine::text::Bool;
    // The type is printed in upper-case hex, so 26 reads as 1A, while the scale values after it
    // are decimal. The text is put together anew each frame from the values CalculateLLCData has
    // just worked on.
    return "data:" + KelvoDeviceAndroid::GetDeviceDataText() + "\ndeviceType:" +
           engine::text::Hex(static_cast<std::uint32_t>(KelvoGlobal::deviceType), 2,
                             engine::text::HexCase::Upper) +
           ",connect:" + Bool(KelvoGlobal::connect) + "\nisLLCUse:" + Bool(KelvoGlobal::isLLCUse) +
           "\n,llcAddress:" + KelvoGlobal::llcAddress +
           "\nllcWeight:" + std::to_string(KelvoGlobal::llcWeight) +
           ",llcResistor:" + std::to_string(KelvoGlobal::llcResistor) +
           ",llcUnit:" + std::to_string(KelvoGlobal::llcUnit) +
           ",llcDecimals:" + std::to_string(KelvoGlobal::llcDecimals) +
           "\nllcForce:" + engine::text::General(KelvoGlobal::llcForce);
}

void TestLaLiCheng::Connect() {
    KelvoDeviceAndroid::StartUseLaLiCheng();
}

void TestLaLiCheng::Disconnect() {
    KelvoDeviceAndroid::StopUseLaLiCheng();
}

// --- Rowing drive test -------------------------------------------------------------------------

void TestScene::Start() {
    KelvoDeviceAndroid::KelvoDataInit();
}

void TestScene::Update() {
    KelvoDeviceAndroid::GetRowingData();
    KelvoDeviceAndroid::GetKeyData();
    // The left key is tested first, so it wins when both are held; with neither held the result is
    // 0 and turning stops.
    rotateDir_ = KelvoGlobal::playerLTKey ? -1 : KelvoGlobal::playerRTKey ? 1 : 0;
}

// Both motions are scaled by the step time, so speeds are per second: with a step of 0.02 and
// rotateSpeed 30 a held key turns the object 0.6 degrees, and a machine speed of 3 with baseSpeed
// 1 moves it 0.06 units.
void TestScene::FixedUpdate() {
    const float step = engine::Time::deltaTime();
    if (rotateDir_ != 0)
        transform().Rotate(engine::Vector3(0, rotateSpeed * static_cast<float>(rotateDir_) * step, 0));
    moveSpeed = baseSpeed * KelvoGlobal::playerDeviceSpeed;
    transform().Translate(engine::Vector3::forward() * (moveSpeed * step));
}

// --- Picture-loading test ----------------------------------------------------------------------

void TestTexture::Start() {
    // The load runs as a routine, so Start returns before the picture is there; Update picks up
    // its size later.
    StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

void TestTexture::Update() {
    if (!texture || !texture->picture())
        return;
    const int height = texture->picture()->height();
    // Only a differing height is written, so the widget is left alone once it fits. A 600 by 100
    // widget given a picture 450 high gets height 450; the width is not adjusted to the picture.
    if (texture->height() != height)
        texture->SetHeight(height);
}
