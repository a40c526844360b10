#pragma once
// The game menus that the hall opens for a machine's modes: a title, a button per game in a table
// of entries (each a scene button of the game kit that names the game's event, when it has one,
// and loads the game's first scene) and a way back to the application; Escape (the phone's back
// key) goes back as well. Each menu keeps only its own table.

#include <span>

namespace soloselect {

struct GameEntry {
    const char* name;   // the button's object
    const char* title;  // its caption
    const char* about;  // one line under the caption
    const char* scene;  // the game's first scene
    const char* event;  // the event name the game's upload carries; "" keeps the current one
};

// Builds a menu scene with the entries in table order, two a row from the top.
void BuildGameMenu(const char* title, std::span<const GameEntry> games);

}  // namespace soloselect
