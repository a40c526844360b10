#pragma once
// An on/off control (a check box, a tab). A click flips it; toggles sharing a group number other
// than 0 form a radio group in which switching one on switches the others off, and the one that is
// on stays on when clicked again unless the group may be empty. Every change runs the change list;
// handlers read the toggle from current(). A toggle that starts on reports itself once when it
// starts, so the tab that is on in a view's template loads its page when the view is shown.

#include "engine/core/Ref.h"
#include "engine/ui/EventList.h"

namespace engine {

class UIWidget;

class UIToggle : public Component {
public:
    [[nodiscard]] bool value() const { return value_; }
    // Changes the state (and the rest of its group) and runs the change lists of what changed.
    void SetValue(bool value);
    [[nodiscard]] int group() const { return group_; }
    void SetGroup(int group) { group_ = group; }
    [[nodiscard]] bool optionCanBeNone() const { return optionCanBeNone_; }
    void SetOptionCanBeNone(bool canBeNone) { optionCanBeNone_ = canBeNone; }
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    void SetActiveWidget(UIWidget* widget);
    [[nodiscard]] EventList& onChange() { return onChange_; }

    // The toggle whose change list is running; none otherwise.
    [[nodiscard]] static UIToggle* current();
    // The toggle of a group that is on, or none.
    [[nodiscard]] static UIToggle* GetActiveToggle(int group);

protected:
    void RegisterMethods(MethodTable& table) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnClick();

private:
    void Apply(bool value, bool notify);
    void Notify();

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    Ref<UIWidget> activeWidget_;
    EventList onChange_;
};

}  // namespace engine
