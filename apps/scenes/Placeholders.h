#pragma once
// A stand-in for the views of parts that are not built yet, so that the application scene can
// already run end to end: a view that shows its own name and otherwise behaves as a plain view.

#include <string>

#include "app/kit/BaseView.h"
#include "engine/core/Component.h"

class PlaceholderView : public BaseView {
public:
    // Registers a view template of that name unless a real view has taken it.
    static void RegisterIfMissing(const std::string& name);

protected:
    void Start() override;
    void Update() override;
};
