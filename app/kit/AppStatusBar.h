#pragma once
// Sets the phone's status bar once, when the scene starts: undimmed or dimmed, and its state. On
// a platform without one the object removes itself.
//
// The engine has no status-bar facility yet, so the look asked for is kept here for the Android
// front end to apply (statusBarDimmed(), statusBarState()).

#include "engine/core/Component.h"

class AppStatusBar : public engine::Component {
public:
    enum class States {
        NotSet = 0,
        Visible = 1,
        VisibleOverContent = 2,
        TranslucentOverContent = 3,
        Hidden = 4
    };

    // Show the status bar undimmed.
    bool statusBar = false;
    States states = States::Visible;

    [[nodiscard]] static bool statusBarDimmed() { return dimmed_; }
    [[nodiscard]] static States statusBarState() { return state_; }
    // The bar as before any scene set it.
    static void ResetState() {
        dimmed_ = false;
        state_ = States::NotSet;
    }

protected:
    void Awake() override;

private:
    static inline bool dimmed_ = false;
    static inline States state_ = States::NotSet;
};
