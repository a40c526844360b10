/*
 * Checks where grids and tables place their children, how names are ordered, and how anchored
 * edges follow their targets. Most tests build rows under a list object, ask for a layout and read
 * the rows' local positions, where y falls as rows go down. A grid gives every child the same
 * cell, while a table measures each row's widgets. The last test joins both topics, since a table
 * can measure a row correctly only once its anchored widgets have their final size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/LayoutOrder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LayoutTest : public testing::EngineTest {
protected:
    // A row with a sprite of the given size, centred on the row.
    static GameObject& Row(const std::string& name, Transform& parent, int width = 100, int height = 50) {
        GameObject& row = GameObject::Create(name, &parent);
        row.AddComponent<UISprite>().SetDimensions(width, height);
        return row;
    }
    static Vector3 At(GameObject& parent, const std::string& child) {
        // The position is relative to the parent, so the list's own place does not matter. The
        // child must exist, because the lookup is dereferenced.
        return parent.transform().Find(child)->localPosition();
    }
};

TEST_F(LayoutTest, NaturalOrderComparesNumbersByValue) {
    struct Case {
        std::string a;
        std::string b;
        bool less;
    };
    // Digit runs compare by value: Item2 comes before Item10 because 2 is less than 10, although
    // the character 1 sorts before 2. When the numbers are equal the comparison goes on, as with
    // A10b and A10c. A name that is a prefix of another comes first.
    const std::vector<Case> cases = {
        {"Item2", "Item10", true}, {"Item10", "Item2", false}, {"Item09", "Item10", true},
        {"Item1", "Item1", false}, {"Item", "Item0", true},    {"A10b", "A10c", true},
        {"row", "row0", true},     {"B1", "A2", false},        {"Item007", "Item7", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutOrder::NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST_F(LayoutTest, GridPlacesCellsAlongLinesAndDown) {
    struct Case {
        UIGrid::Arrangement arrangement;
        int maxPerLine;
        int index;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {UIGrid::Arrangement::Horizontal, 0, 4, Vector3(400, 0, 0)},
        {UIGrid::Arrangement::Horizontal, 3, 4, Vector3(100, -50, 0)},
        {UIGrid::Arrangement::Vertical, 0, 4, Vector3(0, -200, 0)},
        {UIGrid::Arrangement::Vertical, 2, 3, Vector3(100, -50, 0)},
    };
    for (const Case& c : cases) {
        GameObject& list = GameObject::Create("Grid");
        auto& grid = list.AddComponent<UIGrid>();
        grid.SetArrangement(c.arrangement);
        grid.SetCellSize(100, 50);
        grid.SetMaxPerLine(c.maxPerLine);
        for (int i = 0; i < 5; ++i) Row("Item" + std::to_string(i), list.transform());
        grid.Reposition();
        EXPECT_EQ(At(list, "Item" + std::to_string(c.index)), c.expected) << c.maxPerLine << " " << c.index;
    }
}

TEST_F(LayoutTest, GridSortsRowsByNameAsTheirNumbersRead) {
    GameObject& list = GameObject::Create("Grid");
    auto& grid = list.AddComponent<UIGrid>();
    grid.SetArrangement(UIGrid::Arrangement::Vertical);
    grid.SetCellSize(100, 50);
    grid.SetSorting(LayoutSorting::Alphabetic);
    // The rows are created out of order, so creation order cannot pass for sorting. A plain text
    // comparison would put GroupItem10 before GroupItem2.
    for (int i : {10, 2, 0, 1, 11}) Row("GroupItem" + std::to_string(i), list.transform());
    grid.Reposition();
    const std::vector<std::string> order = {"GroupItem0", "GroupItem1", "GroupItem2", "GroupItem10",
                                            "GroupItem11"};
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(At(list, order[k]).y, -50.f * static_cast<float>(k)) << order[k];
}

TEST_F(LayoutTest, HiddenAndDestroyedRowsTakeNoCell) {
    GameObject& list = GameObject::Create("Grid");
    auto& grid = list.AddComponent<UIGrid>();
    grid.SetArrangement(UIGrid::Arrangement::Vertical);
    grid.SetCellSize(100, 50);
    for (int i = 0; i < 4; ++i) Row("Row" + std::to_string(i), list.transform());
    list.transform().Find("Row1")->gameObject().SetActive(false);
    Destroy(list.transform().Find("Row2")->gameObject());  // still a child until the frame ends
    grid.Reposition();
    EXPECT_EQ(At(list, "Row0").y, 0.f);
    // Row3 is the fourth child but takes the second cell, because only Row0 before it still
    // counts.
    EXPECT_EQ(At(list, "Row3").y, -50.f);
}

TEST_F(LayoutTest, RequestedRepositionHappensAfterTheUpdatesOfThatFrame) {
    GameObject& list = GameObject::Create("Grid");
    auto& grid = list.AddComponent<UIGrid>();
    grid.SetArrangement(UIGrid::Arrangement::Vertical);
    grid.SetCellSize(100, 50);
    // This uses up the layout the grid makes when it starts. Otherwise the move checked below
    // could come from that and not from the request.
    Step();  // the grid starts (and lays out its nothing)
    Row("Row0", list.transform());
    Row("Row1", list.transform());
    grid.RequestReposition();
    // The request alone moves nothing, so the row is still where it was created.
    EXPECT_EQ(At(list, "Row1").y, 0.f);
    Step();
    EXPECT_EQ(At(list, "Row1").y, -50.f);
    EXPECT_FALSE(grid.repositionRequested());
}

TEST_F(LayoutTest, TableStacksRowsByTheirOwnHeights) {
    GameObject& list = GameObject::Create("Table");
    auto& table = list.AddComponent<UITable>();
    // The padding applies above and below each row. A takes 5 + 40 + 5 = 50 and B takes 110, so
    // C's cell starts at -160.
    table.SetPadding(Vector2(0, 5));
    Row("A", list.transform(), 100, 40);
    Row("B", list.transform(), 100, 100);
    Row("C", list.transform(), 100, 20);
    table.Reposition();
    // Each row's top edge sits below the previous row and its padding; rows are centred sprites.
    EXPECT_EQ(At(list, "A"), Vector3(50, -25, 0));
    EXPECT_EQ(At(list, "B"), Vector3(50, -50 - 5 - 50, 0));
    EXPECT_EQ(At(list, "C"), Vector3(50, -160 - 5 - 10, 0));

    list.transform().Find("B")->gameObject().SetActive(false);  // a deleted post's row is hidden
    table.Reposition();
    // Without B's 110, C moves up from -175 to -65.
    EXPECT_EQ(At(list, "C"), Vector3(50, -50 - 5 - 10, 0));
}

TEST_F(LayoutTest, TableColumnsTakeTheWidestCell) {
    GameObject& list = GameObject::Create("Table");
    auto& table = list.AddComponent<UITable>();
    // The children fill the lines in turn, A and B in the first and C and D in the second. The
    // first line is 40 high and the second 80.
    table.SetColumns(2);
    Row("A", list.transform(), 100, 40);
    Row("B", list.transform(), 60, 40);
    Row("C", list.transform(), 200, 80);
    Row("D", list.transform(), 60, 40);
    table.Reposition();
    EXPECT_EQ(At(list, "B"), Vector3(200 + 30, -20, 0));  // column 0 is as wide as C
    EXPECT_EQ(At(list, "C"), Vector3(100, -40 - 40, 0));
    // D is aligned to the top of its line: its centre is half its own height below -40, not in the
    // middle of the 80.
    EXPECT_EQ(At(list, "D"), Vector3(230, -40 - 20, 0));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class AnchorTest : public testing::EngineTest {};

TEST_F(AnchorTest, AnchoredEdgesFollowTheirTargetWithTheirOffsets) {
    GameObject& row = GameObject::Create("Row");
    GameObject& textObject = GameObject::Create("Text", &row.transform());
    auto& text = textObject.AddComponent<UISprite>();
    text.SetDimensions(800, 100);
    textObject.transform().SetLocalPosition(Vector3(0, -100, 0));  // bottom edge at -150
    GameObject& barObject = GameObject::Create("Bar", &row.transform());
    barObject.transform().SetLocalPosition(Vector3(40, 0, 0));
    auto& bar = barObject.AddComponent<UISprite>();
    // The second argument picks the height on the target, 0 for its bottom edge and 1 for its top,
    // and the third is added to it. Here the bar's edges are at -150 - 30 = -180 and -150 - 70 =
    // -220, which makes it 40 high with its centre at -200.
    bar.SetTopAnchor(&text, 0.f, -30);
    bar.SetBottomAnchor(&text, 0.f, -70);

    struct Case {
        int top, bottom;
        float y;
        int height;
    };
    // Offsets a view sets again, and where the bar lands (its pivot is its centre).
    for (const Case& c : {Case{-30, -70, -200, 40}, Case{-450, -490, -620, 40}, Case{-10, -110, -210, 100}}) {
        // In the last case the edges are at -160 and -260, so the height changes as well as the
        // position: 100 high, centred at -210.
        bar.SetTopOffset(c.top);
        bar.SetBottomOffset(c.bottom);
        bar.UpdateAnchors();
        EXPECT_EQ(bar.topAnchor().absolute, c.top);
        EXPECT_FLOAT_EQ(barObject.transform().localPosition().y, c.y) << c.top;
        EXPECT_EQ(bar.height(), c.height) << c.top;
        // Only the top and bottom edges are anchored, so x keeps the value set by hand.
        EXPECT_FLOAT_EQ(barObject.transform().localPosition().x, 40.f);
    }
    // Relative 1 follows the target's top; an edge without a target stays.
    bar.SetTopAnchor(&text, 1.f, 0);
    bar.SetBottomAnchor(nullptr, 0.f, 0);
    bar.UpdateAnchors();
    EXPECT_EQ(bar.height(), 210);  // from the text's top at -50 down to the old bottom edge at -260
    // A target that is gone leaves its edge alone.
    Destroy(&textObject);
    // The text is really gone only after the frame ends, so one frame passes before the anchors
    // are applied again.
    Loop::Step(1.f / 60.f);
    bar.UpdateAnchors();
    EXPECT_EQ(bar.height(), 210);
}

TEST_F(AnchorTest, TheLayoutPassAppliesTheAnchorsBeforeItMeasuresTheRows) {
    GameObject& list = GameObject::Create("Table");
    auto& table = list.AddComponent<UITable>();
    std::vector<UISprite*> backs;
    for (int i = 0; i < 2; ++i) {
        GameObject& row = GameObject::Create("Row" + std::to_string(i), &list.transform());
        auto& head = GameObject::Create("Head", &row.transform()).AddComponent<UISprite>();
        head.SetDimensions(100, 100);
        auto& back = GameObject::Create("Back", &row.transform()).AddComponent<UISprite>();
        back.SetTopAnchor(&head, 1.f, 0);
        // The head spans 50 to -50. The first back therefore reaches from 50 to -350, which is 400
        // high, and the second from 50 to -150, which is 200.
        back.SetBottomAnchor(&head, 0.f, i == 0 ? -300 : -100);
        backs.push_back(&back);
    }
    // Nothing here updates the anchors by hand, so the heights below are right only if the layout
    // pass does it.
    table.Reposition();
    EXPECT_EQ(backs[0]->height(), 400);
    // The row's origin is 50 below its top edge, because the back starts at 50. That is why -400
    // is followed by another -50.
    EXPECT_EQ(backs[1]->height(), 200);
    // The second row starts under the first one's 400 pixels.
    EXPECT_FLOAT_EQ(list.transform().Find("Row1")->localPosition().y, -400.f - 50.f);
}

}  // namespace
}  // namespace engine
