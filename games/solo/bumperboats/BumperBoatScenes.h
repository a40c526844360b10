#pragma once
// The bumper-boat match's scene "PPCMatchScene", reached from the rowing game menu: the pool with
// its four boats (BumperPool), the match display and its views (BumperScreens), the match
// controller, the sound pool with the match's clips and the effect maker. Also the match's
// templates:
//
//   "PPCPengZhuang"   the burst at a collision, drawn large so that the effect maker's scale
//                     brings it to the size of a boat's bow
//   "PPCAddScore"     a floating score label (a sprite with its caption)
//   "PPCNiceEffect", "PPCGreatEffect"
//                     the display's praise for a border push and for a fifth ram in a row

namespace bumperboats {

struct BumperBoatScenes {
    static constexpr const char* match = "PPCMatchScene";
    static constexpr const char* burst = "PPCPengZhuang";
};

// Registers the family's scene and templates.
void Register();

}  // namespace bumperboats
