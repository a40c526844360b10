#pragma once
// The waypoint boat: the one design behind every boat of the rowing-machine games (the shark
// escape's BSBoatControl, the city row's BoatOnePlayerControl, the dragon-boat race's
// BLZPlayerControl and BLZAIControl). A boat rows along a path of named nodes: while the game runs
// it works out its forward speed (from the machine, from the number keys, or for a computer boat
// from its own level), turns toward its current node by at most `rotateSpeed` degrees a second,
// moves forward, and shows a wake and a rowing clip by its speed level. A trigger zone tagged
// `nodeTag` hands the boat on to the next node; one tagged "EndPoint" is the finish.
//
// Node i of a path is the child of `path` named `pathName` + " (" + i + ")": Path (0), Path (1)...
// in rowing order. A path that loops sends the boat from its last node back to node 0. A boat on a
// path that does not loop (a dragon boat) keeps its heading once it has passed the last node: its
// index stays on the last node and there is no node left to steer to.
//
// A variant is a table (below) and two hooks, the finish and where the course progress goes.
// While CommonGlobal::pause is set a boat does nothing at all.

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

namespace solo {

struct WaypointBoatTable {
    enum class Speed {
        MachineOrKeys,  // the user's boat: the rowing machine, or the number keys under keyboard control
        OwnLevel,       // a computer boat: a level of its own, redrawn every few seconds
    };
    enum class Movement {
        Free,        // shifts its own position forward, through everything
        Controller,  // its character controller at the height `waterHeight`, sliding along obstacles
    };
    struct StrokeClip {
        const char* name;
        float speed;  // playback speed
    };

    Speed speed;
    Movement movement;
    // Speed, turn, move (the free boats); speed, move, turn (the dragon boats).
    bool turnsBeforeMoving;
    // Past the last node the index goes back to 0.
    bool loopsPath;
    // Measures the gaps of its course at start and its progress every running frame.
    bool measuresCourse;
    // At the end of the game also the speed level 0 and both wakes off.
    bool clearsWakeAtEnd;
    // The clips of levels 1-2, 3-4 and 5-6, and of standing (level 0).
    std::array<StrokeClip, 3> strokes;
    const char* stand;
    // The clip is set and cross-faded in every frame, not only when another one plays.
    bool fadesEveryFrame;
};

class WaypointBoat : public engine::Component {
public:
    static constexpr const char* kEndPointTag = "EndPoint";
    // The computer boat's level: kept for its first seconds, then redrawn that often.
    static constexpr float kLevelSeconds = 5.f;
    static constexpr int kFirstComputerLevel = 4;
    static constexpr int kLowestComputerLevel = 3;
    static constexpr int kHighestLevel = 6;

    // 0 for the user's boat (the only one the number keys drive); a computer boat's lane.
    int playerId = 0;
    engine::Ref<engine::Animation> playerBody;
    float baseSpeed = 3;
    float moveSpeed = 0;     // units per second
    float rotateSpeed = 50;  // degrees per second
    int speedLevel = 0;
    int curAnimation = 0;
    // A dragon boat that has passed its finish.
    bool isOver = false;
    engine::Ref<engine::GameObject> txLangHuaMan;   // the slow wake
    engine::Ref<engine::GameObject> txLangHuaKuai;  // the fast wake
    engine::Ref<engine::Transform> path;
    std::string pathName;
    int index = 0;
    engine::Ref<engine::Transform> curNode;
    std::string nodeTag;

    // Boats moved by a character controller (the dragon boats).
    engine::Ref<engine::CharacterController> controller;
    float waterHeight = 29.3f;
    std::vector<float> pointDis;  // the gaps between consecutive nodes

    // Computer boats.
    int randomSpeed = kFirstComputerLevel;
    float curtime = 0;
    float lasttime = 0;

    void Control();
    void SetSpeed();
    void RotateTo();
    void Move();
    void CalculateTotalDis();
    void CalculateCurDis();
    void WaterEffects();
    void SetAnimation();
    void PlayAnimation(const std::string& name);
    void PlayAnimation(const std::string& name, float speed);

    // Node i of the path, or none.
    [[nodiscard]] engine::Transform* Node(int i) const;

protected:
    explicit WaypointBoat(const WaypointBoatTable& table);

    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The boat crossed the finish.
    virtual void Finish() {}
    // The course progress of this frame (boats that measure their course).
    virtual void WriteProgress(float /*progress*/) {}

private:
    void RunningFrame();
    void StepComputerLevel();
    void SetLevelSpeed(int level);
    void SetKeySpeed();
    void NextNode();

    const WaypointBoatTable& table_;
};

// The tables of the four boats.
inline constexpr WaypointBoatTable kLoopBoat{
    WaypointBoatTable::Speed::MachineOrKeys,
    WaypointBoatTable::Movement::Free,
    /*turnsBeforeMoving=*/true,
    /*loopsPath=*/true,
    /*measuresCourse=*/false,
    /*clearsWakeAtEnd=*/false,
    {{{"double_slow", 0.7f}, {"double_middle", 0.7f}, {"double_fast", 0.7f}}},
    "stand",
    /*fadesEveryFrame=*/false,
};
inline constexpr WaypointBoatTable kDragonBoat{
    WaypointBoatTable::Speed::MachineOrKeys,
    WaypointBoatTable::Movement::Controller,
    /*turnsBeforeMoving=*/false,
    /*loopsPath=*/false,
    /*measuresCourse=*/true,
    /*clearsWakeAtEnd=*/true,
    {{{"hua", 0.4f}, {"hua", 0.7f}, {"hua", 1.f}}},
    "daiji",
    /*fadesEveryFrame=*/true,
};
inline constexpr WaypointBoatTable kComputerDragonBoat = [] {
    WaypointBoatTable table = kDragonBoat;
    table.speed = WaypointBoatTable::Speed::OwnLevel;
    return table;
}();

}  // namespace solo
