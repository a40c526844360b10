#pragma once
// Loads more of a list when the user lets go of a drag at its end: while enabled it listens to the
// scroll view's drag-finished notification, and when the lower-left corner of the content already
// lies inside the clip area (the list is scrolled to its end) it runs its event list.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventList.h"
#include "engine/ui/UIScrollView.h"

class ScrollViewControl : public engine::Component {
public:
    engine::Ref<engine::UIScrollView> scrollView;
    engine::EventList events;

    void OnDragFinished();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The scroll view listened to and its listener's token (0: none).
    engine::Ref<engine::UIScrollView> listened_;
    int token_ = 0;
};
