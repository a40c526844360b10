#pragma once
// The scenes of the rowing course, drawn for the 1080 × 1920 design canvas:
//
//   "BCSelectScene"  the course choice: the carousel of the five courses (BCSelectClass), its drag
//                    detector, the confirm button that loads the course scene, and the way back to
//                    the hall. Keys: up and down turn the carousel, Return confirms, Escape goes
//                    back.
//   "BCClassScene"   the course: the intro panels and the technique demo until the start button,
//                    the count-down, the scenery and rest views with their skip buttons, the live
//                    figures against the targets, the lap bar, the voice hints, the end hint, the
//                    exit dialog (the back button or Escape), the result panel and the detail sheet.

namespace course {

struct CourseScenes {
    static constexpr const char* selectScene = "BCSelectScene";
    static constexpr const char* classScene = "BCClassScene";
};

// Registers the course's scenes.
void Register();

namespace screens {
void BuildSelectScene();
void BuildClassScene();
}  // namespace screens

}  // namespace course
