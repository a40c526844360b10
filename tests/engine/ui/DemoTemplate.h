#pragma once
// A small screen built only from the widget toolkit, to show its pieces working together: a title
// label, a button that rewrites the title and fills the progress bar, a sound toggle with its status
// label, and a scrolling list of 20 rows whose click selects a row.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"

namespace engine::uitest {

class DemoControl : public Component {
public:
    static constexpr const char* kTemplate = "UIDemo";
    static constexpr int kRows = 20;

    Ref<UILabel> title;
    Ref<UILabel> status;
    Ref<UIProgressBar> progress;
    Ref<UIToggle> sound;
    Ref<UIScrollView> list;
    int clicks = 0;
    int selectedRow = -1;

    void ChangeTitle();
    void SoundChanged();
    void SelectRow(int index);

    // Registers the template under kTemplate.
    static void Register();

protected:
    void RegisterMethods(MethodTable& table) override;
};

// One list row: its click tells the screen which row it is.
class DemoRow : public Component {
public:
    int index = 0;
    Ref<DemoControl> control;

protected:
    void RegisterMethods(MethodTable& table) override;

private:
    void OnClick();
};

}  // namespace engine::uitest
