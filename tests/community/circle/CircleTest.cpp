#include "tests/community/circle/CircleTest.h"

#include <chrono>
#include <thread>

#include "app/kit/AppControl.h"
#include "engine/core/GameObject.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/CircleTable.h"

namespace circle {

void CircleTest::SetUp() {
    // The base set-up comes first because registering users needs the running backend.
    StandinAppTest::SetUp();
    me = RegisterUser("13800000001", "我");
    other = RegisterUser("13800000002", "林晓", "2");
}

std::string CircleTest::AddPost(const Account& author, const NewPost& post) {
    // An age of 20 minutes becomes -1200 seconds: with the clock at 08:00 the post is dated 07:40.
    const std::string addtime =
        engine::text::DefaultDateTimeText(clock.Now().AddSeconds(-60LL * post.minutesAgo));
    const std::int64_t id = backend->database().Transact([&](standins::backend::Connection& connection) {
        return standins::backend::CircleTable(connection)
            .AddPost({std::stoll(author.userid), post.content, post.photo, post.emoticon, "ALL", addtime});
    });
    return std::to_string(id);
}

void CircleTest::AddPosts(const Account& author, int count, int firstMinutesAgo) {
    // Text and age are the same number: 12 posts from 20 are named "20" to "31", and "20" is the
    // newest.
    for (int i = 0; i < count; ++i)
        AddPost(author, {std::to_string(firstMinutesAgo + i), "", "", firstMinutesAgo + i});
}

void CircleTest::AddComments(const std::string& postid, const Account& author, int count) {
    backend->database().Transact([&](standins::backend::Connection& connection) {
        standins::backend::CircleTable circle(connection);
        // Comments are written oldest first: of 14, number 0 is 14 minutes old and number 13 one
        // minute, so none carries the present time.
        for (int i = 0; i < count; ++i)
            circle.AddComment(std::stoll(postid), std::stoll(author.userid), "评论" + std::to_string(i),
                              engine::text::DefaultDateTimeText(clock.Now().AddSeconds(-60LL * (count - i))));
    });
}

bool CircleTest::Answered(const std::string& script, std::size_t count) {
    // The stand-in writes its log line on a thread of its own after the reply went out: frames do
    // not move it on, so this waits for that thread (two seconds at most).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The limit runs on real time, not on the test's clock. Reaching or passing `count` ends the
    // wait, and the equality below then rejects a surplus.
    while (Served(script) < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Served(script) == count;
}

SocialCircleControl& CircleTest::OpenClassTab() {
    StartWithLogin(me);
    EXPECT_TRUE(ClickInView("Content/Tabs/ClassTab"));
    EXPECT_EQ(CurrentView(), "ClassView");
    SocialCircleControl* view = SocialCircleControl::Instance.get();
    EXPECT_NE(view, nullptr);
    StepFrames(2);
    return *view;
}

bool CircleTest::ClickInView(const std::string& path) {
    engine::GameObject* object = InView(path);
    EXPECT_NE(object, nullptr) << path;
    return object && Click(*object);
}

// An object marked for destruction can still hang under its parent, so it is filtered out here. A
// null parent gives an empty list.
std::vector<engine::GameObject*> CircleTest::Children(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    if (parent)
        for (engine::Transform* child : parent->transform().children())
            if (!child->gameObject().destroyRequested())
                children.push_back(&child->gameObject());
    return children;
}

std::vector<SocialCircleItem*> CircleTest::ShownRows() {
    std::vector<SocialCircleItem*> rows;
    const SocialCircleControl* view = SocialCircleControl::Instance.get();
    for (engine::GameObject* child : Children(view ? view->listParent.get() : nullptr))
        if (auto* item = child->GetComponent<SocialCircleItem>(); item && child->activeSelf())
            rows.push_back(item);
    return rows;
}

// The index counts the view's posts, hidden ones included: a deleted post's row is still found
// here, while ShownRows leaves it out.
SocialCircleItem* CircleTest::Row(std::size_t index) {
    const SocialCircleControl* view = SocialCircleControl::Instance.get();
    engine::GameObject* row = view ? view->posts.Row(index) : nullptr;
    return row ? row->GetComponent<SocialCircleItem>() : nullptr;
}

// These come from the view's data, not from the labels, so they can be checked before the rows are
// built.
std::vector<std::string> CircleTest::ListedTexts() {
    std::vector<std::string> texts;
    if (const SocialCircleControl* view = SocialCircleControl::Instance.get())
        for (const auto& post : view->circlelist) texts.push_back(post.content);
    return texts;
}

}  // namespace circle
