#pragma once
// The drawing parts of the rowing screens, for the 1080 × 1920 design canvas: overlays and panels
// with a backdrop, labels in the screens' font sizes, buttons with a caption, and table rows whose
// child labels the paged lists find by name.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace rowing {

class BTViewParts {
public:
    // Font sizes in pixels of the design canvas.
    static constexpr int kSmall = 40;    // units, notes and hints
    static constexpr int kBody = 48;     // values and list rows
    static constexpr int kCaption = 52;  // button captions and the names of values
    static constexpr int kTitle = 64;    // the title of a panel
    static constexpr int kFigure = 96;   // the big live figures of a run

    static constexpr int kCanvasWidth = 1080;
    static constexpr int kCanvasHeight = 1920;
    static constexpr int kButtonHeight = 120;

    // The root of a screen part drawn above the parts of lower depth (its own widget panel).
    static engine::GameObject& Overlay(const std::string& name, engine::Transform& parent, int depth,
                                       bool shown);
    // A node with a backdrop sprite that also takes the touches behind it.
    static engine::GameObject& Backdrop(const std::string& name, engine::Transform& parent,
                                        const engine::Vector3& position, int width, int height,
                                        const std::string& sprite = "panel_bg");
    static engine::UILabel& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                                  const engine::Vector3& position, int width, int fontSize = kBody,
                                  int depth = 3);
    // A touchable sprite with its caption (the child "Label"); add the button's component to it.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const engine::Vector3& position,
                                      int width = 300, int height = kButtonHeight,
                                      const std::string& sprite = "button");
    // A bar whose filled sprite shows the value; it starts empty.
    static engine::UIProgressBar& Bar(engine::Transform& parent, const std::string& name,
                                      const engine::Vector3& position, int width, int height = 36);
    // A figure of a run screen: its caption ("Caption") above its value ("Value", returned).
    static engine::UILabel& Figure(engine::Transform& parent, const std::string& name,
                                   const std::string& caption, const engine::Vector3& position,
                                   int width = 250, int valueSize = kTitle);
    // A row of labels named `columns` at the x positions `columnX`, each `columnWidth` wide.
    static engine::GameObject& Row(engine::Transform& parent, const std::string& name,
                                   const engine::Vector3& position, int width,
                                   const std::vector<std::string>& columns, const std::vector<float>& columnX,
                                   int columnWidth);

    BTViewParts() = delete;
};

}  // namespace rowing
