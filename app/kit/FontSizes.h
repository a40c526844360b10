#pragma once
// Font sizes of the views, in pixels of the 1080 × 1920 design canvas: the sizes a phone screen of
// that resolution shows, readable at arm's length (and, scaled with the canvas, in a desktop window
// of about 800 pixels' height). The builders of view templates give every label one of these; the
// size then stays the label's own property.

struct FontSizes {
    static constexpr int kSmall = 40;    // notes and details: a row's second line, a unit, a hint
    static constexpr int kBody = 48;     // running text, typed text, list rows, values
    static constexpr int kCaption = 52;  // button captions and the names of fields and values
    static constexpr int kTitle = 64;    // the title of a view or a panel

    FontSizes() = delete;
};
