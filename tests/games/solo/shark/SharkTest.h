#pragma once
// Fixture of the shark escape's tests: the rowing games' fixture against the stand-in back end,
// in-process on loopback with its own database, and a user logged in to it; helpers to read and
// write the user's stored level and to reach the shark escape's scenes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "standins/backend/BackendServer.h"
#include "tests/games/solo/common/SoloTest.h"

class SharkTest : public SoloTest {
protected:
    void SetUp() override;
    void TearDown() override;
    int BackendPort() override;

    // The user's level as the back end stores it.
    [[nodiscard]] std::int64_t StoredLevel();
    void StoreLevel(std::int64_t level);
    // Steps until every request sent has its answer.
    static bool Settle();

    // The select scene with the back end's answer drawn.
    static void OpenSelect();
    // The game scene of a level (0 to 2) through the loading scene, and its first frame.
    static void OpenLevel(int level);

    std::string folder_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
    std::int64_t userid_ = 0;
};
