#pragma once
// A stand-in for the views of parts that are not built yet, so that the application scene can
// already run end to end: a view that shows its own name and otherwise behaves as a plain view.

#include <optional>
#include <string>

#include "app/kit/BaseView.h"
#include "app/views/HallButtons.h"
#include "engine/core/Component.h"

class PlaceholderView : public BaseView {
public:
    // Registers a view template of that name unless a real view has taken it. A placeholder of a
    // main tab carries the tab bar, so that the user can leave it for the other tabs.
    static void RegisterIfMissing(const std::string& name,
                                  std::optional<FunctionButton::Function> tab = std::nullopt);

protected:
    void Start() override;
    void Update() override;
};
