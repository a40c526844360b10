#pragma once
// The rows of a list that the back end delivers page by page (posts, comments, teams, and the
// messages, members and users of the team views): the one place that builds, counts, clears and
// re-lays them, so that every such list behaves alike.
//
// - Rows are made from a row template under a container, named by a prefix and their list index,
//   and filled by the view's fill function. The helper counts the rows it built, so a page builds
//   rows only for the entries that have none yet: a short page never shifts a later row off its
//   list index, and a page of entries that were listed already builds nothing.
// - One frame after the rows are built the container's layout re-lays them (in that frame's late
//   update, after the rows have set their own anchors) and the loading overlay is hidden.
// - The paging anchor (the time stamp of the first entry of the first page) is taken once.
// - Clearing empties the list, the paging index, the anchor and the row count, destroys the rows
//   (from a given child of the container on: a view may keep its first children) and brings the
//   scroll view back to its start. List requests run on a holder that clearing replaces, so a reply
//   that comes after its list was cleared is dropped: the request completes, nobody reads it.
//
// The second form builds all rows again, one per frame (tiles whose pictures load one by one),
// placed either by the container's layout after the last one or at base + interval × i.
//
//   list.Attach(*this, listParent, "SocialCircleItem", "SocialCircleItem");
//   list.Request(php->GetSocialCircle("ALL", list.startIndex, list.count, list.addtime));
//   ... reply: list.TakeAnchor(circlelist.front().addtime);
//              list.BuildRows(circlelist.size(), fill); list.RelayNextFrame();

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIScrollView.h"

class PagedList {
public:
    // Fills the row made for the list entry at `index`.
    using Fill = std::function<void(engine::GameObject& row, std::size_t index)>;
    // Where the second form puts tile i: at base + interval × i (none: the container's layout).
    struct Placement {
        engine::Vector3 base;
        engine::Vector3 interval;
    };

    static constexpr std::int32_t kPageSize = 10;

    // The paging state the requests carry: the index of the page asked for, its size and the anchor.
    std::int32_t startIndex = 0;
    std::int32_t count = kPageSize;
    std::string addtime;

    // Wires the helper to its view: the rows' container (laid out by a table or grid), their
    // template and name prefix, the container's first children that are not rows, and the scroll
    // view of the list (none: nothing to reset). Makes the request holder under the owner's object.
    void Attach(engine::Component& owner, engine::GameObject* container, std::string rowTemplate,
                std::string rowPrefix, std::size_t keptChildren = 0,
                engine::UIScrollView* scrollView = nullptr);

    // Starts a list request on the holder; nothing without one.
    void Request(engine::Routine request);
    // Takes the anchor from the first entry unless one is held.
    void TakeAnchor(std::string_view firstAddtime);

    // Builds a row for every entry of a list of `size` from the first without a row.
    void BuildRows(std::size_t size, const Fill& fill);
    // The re-lay one frame later, then the loading overlay hidden.
    void RelayNextFrame();
    // Re-lays the rows in this frame's late update (a row hidden, a row filled again).
    void RequestRelay() const;

    // Empties the list and the paging state, destroys the rows and resets the scroll view.
    template <class Entry>
    void Clear(std::vector<Entry>& list) {
        list.clear();
        ClearPaging();
    }
    // As Clear, for a list the view empties itself.
    void ClearPaging();
    // Destroys the rows only (the second form's rebuild).
    void DestroyRows();
    // The scroll view back to its start.
    void ResetScroll() const;

    // The second form: destroys the rows, then builds rows 0 to size − 1, one per frame, and after
    // the last (at once for none) re-lays them unless placed, then hides the loading overlay. It
    // runs on the holder, in the place of a build still running; clearing stops it.
    void BuildEachFrame(std::size_t size, Fill fill, std::optional<Placement> placement = std::nullopt);

    // The row of the list entry at `index`, or none when it has no row.
    [[nodiscard]] engine::GameObject* Row(std::size_t index) const;
    // How many rows were built since the last clearing.
    [[nodiscard]] std::size_t built() const { return built_; }
    [[nodiscard]] engine::GameObject* container() const { return container_.get(); }

private:
    engine::GameObject* MakeRow(std::size_t index, const Fill& fill);
    [[nodiscard]] engine::Routine BuildOneByOne(std::size_t size, Fill fill,
                                                std::optional<Placement> placement);
    void ReplaceHolder();

    engine::Ref<engine::GameObject> owner_;
    engine::Ref<engine::GameObject> container_;
    engine::Ref<engine::UIScrollView> scrollView_;
    engine::Ref<engine::Component> holder_;
    std::string rowTemplate_;
    std::string rowPrefix_;
    std::size_t keptChildren_ = 0;
    std::size_t built_ = 0;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    engine::RoutineHandle build_;
};
