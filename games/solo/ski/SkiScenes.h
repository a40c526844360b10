#pragma once
// The ski machine's game scenes, built from synthetic content (landscape, for a 1920 × 1080 design
// canvas):
//   "GSSJLoadingScene"  the kit's loading screen, opening "GSSJGameScene"
//   "GSSJGameScene"     the alpine slalom: a slope with three lanes of nodes, a gate and score
//                       items along the middle lane and a finish; the skier and its follow camera;
//                       the display, the opening pictures, the banner and the result panel
//   "SKILoadingScene"   a 2 s pause, then "SKIGameScene"
//   "SKIGameScene"      the ski course: a closed loop of checkpoints and nodes on flat ground, the
//                       end point just ahead of the skier, the waiting notice, the countdown, the
//                       display with the lap bar, and the result panel

namespace ski {

struct SkiSceneNames {
    static constexpr const char* slalomLoading = "GSSJLoadingScene";
    static constexpr const char* slalom = "GSSJGameScene";
    static constexpr const char* courseLoading = "SKILoadingScene";
    static constexpr const char* course = "SKIGameScene";
};

// Registers the four scenes and the templates they instantiate.
void Register();
// Its two halves: the slalom's scenes (SlalomScenes.cpp) and the course's (CourseScenes.cpp).
void RegisterSlalom();
void RegisterCourse();

}  // namespace ski
