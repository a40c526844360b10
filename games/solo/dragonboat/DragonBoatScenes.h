#pragma once
// The dragon-boat race's scene "BLZRaceScene", reached from the rowing game menu, built for the
// 1920 × 1080 landscape canvas: three lanes on the water, each a course of path nodes with a tag
// of its own ("Lane0Node", "Lane1Node", "Lane2Node"), one finish "EndPoint" across them, the
// user's boat in lane 1 and the computer boats in lanes 0 and 2 with their name tags, the follow
// camera behind the user's boat, the stage with its head-up figures, ready and go, the connection
// banner, the exit button with the kit's exit dialog, the live rank panel (shown when the race
// starts) and the result: the kit's result panel with the three crews in finishing order.

namespace dragonboat {

struct DragonBoatScenes {
    static constexpr const char* race = "BLZRaceScene";
    static constexpr const char* kEvent = "龙舟竞技";
};

// Registers the family's scene.
void Register();

}  // namespace dragonboat
