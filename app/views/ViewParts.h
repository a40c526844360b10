#pragma once
// Pieces that the templates of the tab views (Personal, Rank) and of the views pushed over them
// are built from: the frame, a title bar with its back control, an entry row that opens a view or
// runs an action, labels placed by their centre or by an edge, a head picture, a clipped scrolling
// list area, the input bar of a chat or comment list, and the text sizes of a phone screen of the
// 1080 × 1920 design.

#include <string>

#include "app/kit/BaseView.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"

class ViewParts {
public:
    static constexpr int kRowWidth = 1000;
    static constexpr int kRowHeight = 120;

    // The bar at the top of a pushed view: the title and a back control that runs the view's Back.
    // Returns the title label.
    static engine::UILabel& TitleBar(BaseView& view, engine::Transform& content, const std::string& title);
    // A row with a caption on the left and an arrow on the right, touchable; add the button
    // class to it. `value` (when asked for) is a label right of the caption, before the arrow.
    static engine::GameObject& EntryRow(engine::Transform& parent, const std::string& name, float y,
                                        const std::string& caption, engine::UILabel** value = nullptr,
                                        int height = kRowHeight);
    // A label whose box starts (`alignRight` false) or ends at `position`.
    static engine::UILabel& EdgeLabel(engine::Transform& parent, const std::string& name,
                                      const engine::Vector3& position, const std::string& text, int width,
                                      int fontSize, bool alignRight = false);
    // A label centred on `position`.
    static engine::UILabel& Text(engine::Transform& parent, const std::string& name,
                                 const engine::Vector3& position, const std::string& text, int width,
                                 int fontSize);
    // A text input showing `hint` while empty, its text wrapped inside the box.
    static engine::UIInput& Input(engine::Transform& parent, const std::string& name,
                                  const engine::Vector3& position, const std::string& hint, int width = 700,
                                  int height = kRowHeight);
    // A captioned button object; add the button class to it.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const engine::Vector3& position, const std::string& caption,
                                      int width = 600);
    // A square head picture of `side` units centred on `position`, named "HeadTexture".
    static engine::UITexture& Head(engine::Transform& parent, const engine::Vector3& position, int side);
    // A clipped area of `width` × `height` centred on `position` that scrolls vertically; its
    // panel draws at depth 1, above the view's background.
    static engine::UIScrollView& ScrollArea(engine::Transform& parent, const std::string& name,
                                            const engine::Vector3& position, int width, int height);
    // The bar under a chat or comment list: a text input and the send button at its right.
    struct SendBar {
        engine::UIInput& input;
        // Add the button class to it.
        engine::GameObject& button;
    };
    static SendBar InputBar(engine::Transform& parent, const std::string& name,
                            const engine::Vector3& position, const std::string& inputName,
                            const std::string& buttonName);
    // The usual frame of a view: a full-screen background and a content node that keeps its
    // aspect. Returns the content.
    static engine::Transform& Frame(BaseView& view, const std::string& background);

    ViewParts() = delete;
};
