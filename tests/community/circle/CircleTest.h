#pragma once
// Fixture of the community circle's tests: the application scene against the stand-in (its clock
// on Wednesday, 1 May 2024, 08:00), a logged-in user of the test's own beside another user, posts
// written straight into the stand-in's database, and the way to the Class tab by a click.

#include <string>
#include <vector>

#include "app/kit/TipsControl.h"
#include "community/circle/CircleDetailControl.h"
#include "community/circle/SocialCircleControl.h"
#include "community/circle/SocialCircleItem.h"
#include "tests/support/standin/StandinAppTest.h"

namespace circle {

class CircleTest : public engine::testing::StandinAppTest {
protected:
    struct NewPost {
        std::string content = "练了一会儿";
        std::string photo;  // a stored picture's name; "" for none
        std::string emoticon;
        int minutesAgo = 0;
    };

    // Registers the test's user ("我") and another user ("林晓") and logs the first one in.
    void SetUp() override;

    // A post of the user's in the stand-in's database; its id.
    std::string AddPost(const Account& author, const NewPost& post);
    // `count` posts of the user, the newest `firstMinutesAgo` minutes old, a minute apart, each
    // with its number as its text.
    void AddPosts(const Account& author, int count, int firstMinutesAgo = 0);
    void AddComments(const std::string& postid, const Account& author, int count);

    // Whether the stand-in answered the script `count` times so far; its log of a request may
    // come a moment after the reply, so this waits until the log has caught up.
    bool Answered(const std::string& script, std::size_t count);

    // The hall, then the Class tab, stepped until its first list is shown.
    SocialCircleControl& OpenClassTab();
    // Clicks the object at the path under the current view and lets it settle.
    static bool ClickInView(const std::string& path);
    // Clicks a tab of the community view.
    static bool ClickTab(const std::string& tab) { return ClickInView("Content/" + tab); }
    // The post rows shown (active, not being destroyed), in child order.
    static std::vector<SocialCircleItem*> ShownRows();
    static SocialCircleItem* Row(std::size_t index);
    // The texts of the listed posts, in list order.
    static std::vector<std::string> ListedTexts();
    // The children of an object that are not being destroyed.
    static std::vector<engine::GameObject*> Children(const engine::GameObject* parent);

    Account me;
    Account other;
};

}  // namespace circle
