/*
 * Keeps a list of the lanes sorted by progress and copies its order into the labels. Start draws
 * the names and fills the list once; after that Update first pulls the distances from BLZGlobal
 * and then sorts, so the sort works on the values just read. A record stays tied to its lane by
 * id, since sorting moves it around the list.
 */
#include "games/solo/dragonboat/BLZRank.h"

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "engine/core/Random.h"
#include "engine/ui/LabelMarkup.h"
#include "games/solo/dragonboat/BLZGlobal.h"

namespace dragonboat {
namespace {

template <class T>
int Sign(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Names go into mark-up as typed (a name may hold brackets).
void Show(const engine::Ref<engine::UILabel>& label, const std::string& name) {
    if (label)
        label->SetText(engine::LabelMarkup::Escape(name));
}

}  // namespace

void BLZRank::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetData", &BLZRank::SetData);
    table.Add("SetRank", &BLZRank::SetRank);
}

// The distance term weighs 2 and the lane term at most 1, so the lane cannot overrule it. Lane 2
// at 50 against lane 0 at 40 gives 1 − 2 = −1 and goes first; at equal distances it gives 1 and
// goes second.
int BLZRank::Compare(const Rank& x, const Rank& y) {
    return Sign(x.id, y.id) - 2 * Sign(x.distance, y.distance);
}

void BLZRank::Start() {
    // Must come first: the tags and the list below copy the names it writes.
    DrawNames();
    for (std::size_t lane = 0; lane < playerNames.size() && lane < BLZGlobal::playerName.size(); ++lane)
        if (playerNames[lane])
            playerNames[lane]->SetText(engine::LabelMarkup::Escape(BLZGlobal::playerName[lane]));
    ranklist.clear();
    for (int lane = 0; lane < BLZGlobal::playerCount; ++lane) {
        const auto at = static_cast<std::size_t>(lane);
        ranklist.push_back(Rank{lane, BLZGlobal::playerName[at], BLZGlobal::playerDistance[at]});
    }
}

void BLZRank::DrawNames() {
    const int a = engine::Random::Range(0, BLZGlobal::kAINameCount);
    // Starts equal to force a first draw, then redraws until the two differ; with fewer than two
    // names to draw from it would never end.
    int b = a;
    while (b == a) b = engine::Random::Range(0, BLZGlobal::kAINameCount);
    BLZGlobal::playerName[0] = BLZGlobal::AIName[static_cast<std::size_t>(a)];
    BLZGlobal::playerName[2] = BLZGlobal::AIName[static_cast<std::size_t>(b)];
    BLZGlobal::playerName[BLZGlobal::kUserLane] = AppGlobal::username;
}

void BLZRank::Update() {
    SetData();
    SetRank();
}

void BLZRank::SetData() {
    for (Rank& rank : ranklist)
        if (rank.id >= 0 && rank.id < BLZGlobal::playerCount)
            rank.distance = BLZGlobal::playerDistance[static_cast<std::size_t>(rank.id)];
}

void BLZRank::SetRank() {
    std::sort(ranklist.begin(), ranklist.end(),
              [](const Rank& x, const Rank& y) { return Compare(x, y) < 0; });
    for (std::size_t k = 0; k < ranklist.size(); ++k) {
        // The rows may be fewer than the lanes or unset; such places are skipped.
        if (k < rankItem.size() && rankItem[k])
            if (engine::Transform* name = rankItem[k]->transform().Find("LabelName"))
                Show(name->GetComponent<engine::UILabel>(), ranklist[k].name);
        if (k < rankResultName.size())
            Show(rankResultName[k], ranklist[k].name);
    }
}

}  // namespace dragonboat
