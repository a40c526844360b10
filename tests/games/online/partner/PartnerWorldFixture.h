#pragma once
// The partner world's scene offline (no user id, so no connection is tried), for the tests of
// scene control and the avatars: the machine kind is chosen before the scene starts, and the
// avatar is placed at a start point on the first frames.

#include <gtest/gtest.h>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "games/online/partner/GameControl.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/TamsuGlobal.h"
#include "tests/support/AppTest.h"

namespace partner::testing {

class PartnerWorldTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AppGlobal::userid = "";
        AppGlobal::username = "小明";
        AppGlobal::gender = "1";
    }

    // The world with a machine of that kind (connected or not), its avatar placed at start point 0.
    static PlayerControler& World(std::int32_t deviceType, bool connected = true) {
        KelvoGlobal::deviceType = deviceType;
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(PartnerScenes::worldScene));
        Step();
        KelvoGlobal::deviceType = deviceType;
        KelvoGlobal::connect = connected;
        TamsuGlobal::startPoint = 0;
        Step();
        GameControl& control = *GameControl::Instance.get();
        EXPECT_TRUE(control.initPlayer);
        return *control.PlayerObj->GetComponent<PlayerControler>();
    }
};

}  // namespace partner::testing
