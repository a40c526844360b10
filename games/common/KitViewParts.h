#pragma once
// The drawing parts that the kit's templates share: a panel's backdrop, a caption and a button
// with its caption.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"

namespace gamekit {

class KitViewParts {
public:
    static constexpr int kPanelWidth = 960;
    // Drawing depths of the kit's overlays, above a scene's own widgets: panels, and the dialogs
    // that open over them.
    static constexpr int kPanelDepth = 10;
    static constexpr int kDialogDepth = 20;

    // The root of an overlay: its own widget panel drawn at `depth`. Widgets inside it draw at the
    // small depths below (backdrop 1, captions 3, buttons 4 and their captions 5).
    static engine::GameObject& Overlay(const std::string& name, engine::Transform* parent, int depth);
    // A hidden or shown node under the parent, with a backdrop sprite of that size.
    static engine::GameObject& Panel(const std::string& name, engine::Transform& parent, int width,
                                     int height, bool shown);
    static engine::UILabel& Caption(engine::Transform& parent, const std::string& name,
                                    const std::string& text, const engine::Vector3& position, int width = 600,
                                    int depth = 3);
    // A touchable sprite with its caption; add the button's component to the returned object.
    static engine::GameObject& Button(engine::Transform& parent, const std::string& name,
                                      const std::string& caption, const engine::Vector3& position,
                                      int width = 300);

    KitViewParts() = delete;
};

}  // namespace gamekit
