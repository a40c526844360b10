#pragma once
// The dragon-boat race's ranking. When it starts it draws two different crew names for the
// computer boats (lanes 0 and 2), names the user's lane 1 after the logged-in user, writes the
// names on the boats' tags and lists the three lanes. Every frame, paused or not and after the
// end as well, it refreshes each lane's progress and sorts the list: farther first, equal
// progress in lane order. The rows of the live rank panel (their child "LabelName") and the result
// rows show the names in that order. Once the race has ended the boats stop, so the order stays.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UILabel.h"

namespace dragonboat {

class BLZRank : public engine::Component {
public:
    struct Rank {
        int id = 0;  // the lane
        std::string name;
        float distance = 0;  // course progress
    };

    std::vector<Rank> ranklist;
    std::vector<engine::Ref<engine::GameObject>> rankItem;     // the live rank panel's rows, in rank order
    std::vector<engine::Ref<engine::TextMesh>> playerNames;    // the boats' tags, by lane
    std::vector<engine::Ref<engine::UILabel>> rankResultName;  // the result rows, in rank order

    // Each record's progress from BLZGlobal::playerDistance.
    void SetData();
    // Sorts the list and writes the names into the rows.
    void SetRank();

    // The race's order: below 0 when x comes before y. compare(id) − 2·compare(distance), so
    // progress decides and the lane breaks a tie.
    [[nodiscard]] static int Compare(const Rank& x, const Rank& y);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    void DrawNames();
};

}  // namespace dragonboat
