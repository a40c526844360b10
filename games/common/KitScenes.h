#pragma once
// The kit's scene data: templates of the screens that game and training scenes place and wire,
// drawn for a person to use (for the 1080 × 1920 design canvas; every panel also fits a landscape
// canvas of 1920 × 1080). Each template's root is built hidden unless it says otherwise, so that
// its components act when the scene shows it.
//
//   "CommonLoading"          the game kit's loading screen (CommonLoading): bar, per-cent marker
//                            and caption; shown. The scene sets its `sceneName`.
//   "LoadingScene"           the application's loading screen (LoadingScene): bar and caption;
//                            shown. The scene sets its `sceneName`.
//   "CommonResultPanel"      the result panel: time, distance, calories and strokes per minute
//                            (CommonSetSportData), again, share and back-to-the-hall buttons.
//   "CommonExitDialog"       the exit dialog: cancel (resumes the run) and OK (shows the scene's
//                            data dialog, which the scene wires as `dataDialog` of its OK button).
//   "CommonBleConnectPanel"  the in-game connect panel (CommonBleConnectControl) with six rows, the
//                            page and search-again buttons, the search animation and the
//                            connection dialog; shown, so that it scans when the scene starts. The
//                            scene wires `pannelMain`.
//   "CommonAudioSource"      the sound object of GameAudioBase: one audio source, not playing.

namespace gamekit {

struct KitTemplates {
    static constexpr const char* commonLoading = "CommonLoading";
    static constexpr const char* loadingScene = "LoadingScene";
    static constexpr const char* resultPanel = "CommonResultPanel";
    static constexpr const char* exitDialog = "CommonExitDialog";
    static constexpr const char* connectPanel = "CommonBleConnectPanel";
    static constexpr const char* audioSource = "CommonAudioSource";
};

// Registers the kit's templates.
void Register();

}  // namespace gamekit
