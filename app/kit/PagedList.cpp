/*
 * Builds and clears list rows, with all waiting work run as routines on a separate holder object
 * under the view. Replacing that holder cancels requests, a pending re-lay and a running build
 * together. built_ and rows_ grow in step in MakeRow and are emptied in DestroyRows, so a row's
 * position in rows_ is its list index. Attach must come first, since without a holder or container
 * the methods build and send nothing.
 */
#include "app/kit/PagedList.h"

#include <utility>

#include "app/kit/TipsControl.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILayout.h"

namespace {

// The object list requests run on; it has no behaviour of its own.
class ListRequests : public engine::Component {};

void HideLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

}  // namespace

void PagedList::Attach(engine::Component& owner, engine::GameObject* container, std::string rowTemplate,
                       std::string rowPrefix, std::size_t keptChildren, engine::UIScrollView* scrollView) {
    // The owner's object, container and scroll view are kept as Refs and tested at each use,
    // because they can be destroyed before this helper is.
    owner_ = &owner.gameObject();
    container_ = container;
    rowTemplate_ = std::move(rowTemplate);
    rowPrefix_ = std::move(rowPrefix);
    keptChildren_ = keptChildren;
    scrollView_ = scrollView;
    ReplaceHolder();
}

void PagedList::ReplaceHolder() {
    if (engine::Component* old = holder_.get()) {
        // Stopped now, not at the end of the frame: a reply resumed later in this frame is dropped.
        old->StopAllRoutines();
        engine::Destroy(&old->gameObject());
    }
    holder_ = nullptr;
    // As a child of the owner the holder goes away with the view. If the owner is already gone,
    // holder_ stays empty and later requests are only logged.
    if (engine::GameObject* owner = owner_.get())
        holder_ =
            &engine::GameObject::Create("ListRequests", &owner->transform()).AddComponent<ListRequests>();
}

void PagedList::Request(engine::Routine request) {
    if (engine::Component* holder = holder_.get())
        holder->StartRoutine(std::move(request));
    else
        engine::Log::Warning("kit", "a list request without its view was not sent");
}

void PagedList::TakeAnchor(std::string_view firstAddtime) {
    // Later pages keep the first page's anchor, so all of them are asked for against the same
    // point in time. An empty stamp leaves it open for the next call.
    if (addtime.empty())
        addtime = std::string(firstAddtime);
}

engine::GameObject* PagedList::MakeRow(std::size_t index, const Fill& fill) {
    engine::GameObject* container = container_.get();
    engine::GameObject* row =
        container ? engine::Templates::Instantiate(rowTemplate_, &container->transform()) : nullptr;
    if (!row)
        return nullptr;
    row->SetName(rowPrefix_ + std::to_string(index));
    row->transform().SetLocalScale(engine::Vector3::one());
    // Recorded before the fill runs, so the fill function can already find this row through
    // Row(index).
    rows_.emplace_back(row);
    ++built_;
    fill(*row, index);
    return row;
}

void PagedList::BuildRows(std::size_t size, const Fill& fill) {
    // With 10 rows built, a size of 13 makes rows 10, 11 and 12, and a size of 10 makes none. A
    // failed row must end the loop: built_ would not advance and the loop would never finish.
    while (built_ < size)
        if (!MakeRow(built_, fill))
            return;
}

void PagedList::RelayNextFrame() {
    // The container is a parameter and not a capture, because the routine outlives this local
    // lambda and would read a dead capture after its wait. Parameters are kept in the routine
    // itself.
    auto relay = [](engine::Ref<engine::GameObject> container) -> engine::Routine {
        co_await engine::NextFrame();
        if (engine::GameObject* object = container.get())
            if (auto* layout = object->GetComponent<engine::UILayout>())
                layout->RequestReposition();
        HideLoading();
    };
    if (engine::Component* holder = holder_.get())
        holder->StartRoutine(relay(container_));
}

void PagedList::RequestRelay() const {
    if (engine::GameObject* container = container_.get())
        if (auto* layout = container->GetComponent<engine::UILayout>())
            layout->RequestReposition();
}

void PagedList::ClearPaging() {
    startIndex = 0;
    addtime.clear();
    DestroyRows();
    ResetScroll();
    // Drops the replies still on their way for the old contents, which would otherwise fill the
    // emptied list. The next request runs on the new holder.
    ReplaceHolder();
}

void PagedList::DestroyRows() {
    built_ = 0;
    rows_.clear();
    engine::GameObject* container = container_.get();
    if (!container)
        return;
    const auto children = container->transform().children();
    // Children before keptChildren_ belong to the view: with 2 kept and 5 present, those at 2, 3
    // and 4 are destroyed.
    for (std::size_t i = keptChildren_; i < children.size(); ++i) engine::Destroy(&children[i]->gameObject());
}

void PagedList::ResetScroll() const {
    if (engine::UIScrollView* scroll = scrollView_.get())
        scroll->ResetPosition();
}

void PagedList::BuildEachFrame(std::size_t size, Fill fill, std::optional<Placement> placement) {
    engine::Component* holder = holder_.get();
    if (!holder)
        return;
    // The old build stops before the rows go; left running, it would add its remaining rows among
    // the new ones.
    holder->StopRoutine(build_);
    DestroyRows();
    build_ = holder->StartRoutine(BuildOneByOne(size, std::move(fill), placement));
}

engine::Routine PagedList::BuildOneByOne(std::size_t size, Fill fill, std::optional<Placement> placement) {
    for (std::size_t i = 0; i < size; ++i) {
        engine::GameObject* row = MakeRow(i, fill);
        if (!row)
            co_return;
        // With an interval of -120 in y, row 2 sits 240 below the base.
        if (placement)
            row->transform().SetLocalPosition(placement->base + placement->interval * static_cast<float>(i));
        co_await engine::NextFrame();
    }
    if (!placement)
        RequestRelay();
    HideLoading();
}

engine::GameObject* PagedList::Row(std::size_t index) const {
    // Past the end there is no row. Within it, the Ref gives null if the row was destroyed
    // elsewhere.
    return index < rows_.size() ? rows_[index].get() : nullptr;
}
