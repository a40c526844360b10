#pragma once
// The rectangle that the widgets of a subtree cover, measured in another transform's space: what a
// table lays out by, and what a scroll view keeps inside its panel.

#include <optional>

#include "engine/core/Fwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class WidgetBounds {
public:
    // Union of the shown widgets under content (content included), in relativeTo's space; none when
    // there is no widget. Inactive objects and disabled widgets count only with includeInactive.
    [[nodiscard]] static std::optional<Rect> Relative(const Transform& relativeTo, const Transform& content,
                                                      bool includeInactive = false);
    // The matrix from node's space to ancestor's when node lies in ancestor's subtree (itself
    // included): one product along the path instead of a walk to the root per point.
    [[nodiscard]] static std::optional<Matrix4x4> ToAncestor(const Transform& ancestor,
                                                             const Transform& node);
};

}  // namespace engine
