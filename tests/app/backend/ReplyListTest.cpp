// Reading list payloads into a view's records: order, skip listed, a failing element, null lists.

#include "app/backend/ReplyList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/backend/AppPhp.h"

namespace {

// The smallest record that has an id to compare and a content to tell two elements with the same
// id apart.
struct Post {
    std::string id;
    std::string content;
};

// Gives no value when a key is missing, which is how the pass learns that an element is broken. A
// null content is accepted and reads as empty text.
std::optional<Post> ReadPost(const engine::JsonReply& reply, const engine::JsonReply::Json& element) {
    const auto id = reply.Text(element, "id");
    const auto content = reply.Text(element, "content", engine::JsonReply::Null::ReadsAsDefault);
    if (!id || !content)
        return std::nullopt;
    return Post{*id, *content};
}

// One pass over a reply, with the list before and after it. The flag is the expected result of
// Append: false once an element could not be read.
struct ListCase {
    std::string name;
    std::vector<std::string> listed;  // ids already in the view's list
    std::string reply;
    ReplyList::Skip skip;
    bool complete;
    std::vector<std::string> after;  // "id:content" of the list afterwards
};

TEST(ReplyListTest, ElementsAreAppendedInOrderOnceEach) {
    // In the overlapping page, id 2 is already listed, so its new content "again" is dropped and
    // only 3 is added. The same rule applies within a page: the second 5 is skipped. The number 7
    // equals the listed text "7", while "07" is another id. After a broken element nothing more is
    // read, but what was appended before it stays.
    const std::vector<ListCase> cases = {
        {"a page",
         {},
         R"({"msg":[{"id":"1","content":"a"},{"id":"2","content":null}]})",
         ReplyList::Skip::Listed,
         true,
         {"1:a", "2:"}},
        {"a page that overlaps the last",
         {"1", "2"},
         R"({"msg":[{"id":"2","content":"again"},{"id":"3","content":"c"}]})",
         ReplyList::Skip::Listed,
         true,
         {"1:", "2:", "3:c"}},
        {"a page that repeats itself",
         {},
         R"({"msg":[{"id":"5","content":"x"},{"id":"5","content":"y"}]})",
         ReplyList::Skip::Listed,
         true,
         {"5:x"}},
        {"ids compare as exact texts",
         {"7"},
         R"({"msg":[{"id":7,"content":"n"},{"id":"07","content":"z"}]})",
         ReplyList::Skip::Listed,
         true,
         {"7:", "07:z"}},
        {"without skipping",
         {"1"},
         R"({"msg":[{"id":"1","content":"a"}]})",
         ReplyList::Skip::None,
         true,
         {"1:", "1:a"}},
        {"a null list", {"1"}, R"({"msg":null})", ReplyList::Skip::Listed, true, {"1:"}},
        {"a broken element ends the pass",
         {},
         R"({"msg":[{"id":"1","content":"a"},{"content":"b"},{"id":"3"}]})",
         ReplyList::Skip::Listed,
         false,
         {"1:a"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = engine::JsonReply::Parse(c.reply, "test");
        ASSERT_TRUE(reply.has_value());
        // With this option a null msg gives an empty list and not a null pointer, so the pass over
        // it counts as complete.
        const auto* list = reply->List(reply->root(), "msg", engine::JsonReply::Null::ReadsAsDefault);
        ASSERT_NE(list, nullptr);
        std::vector<Post> posts;
        // Listed posts get empty content, so "2:" in the result shows that the old entry was left
        // as it was.
        for (const std::string& id : c.listed) posts.push_back({id, ""});
        // The member pointer names the field that is compared when listed elements are skipped;
        // with Skip::None the same id may appear twice.
        const bool complete = ReplyList::Append(
            *list, posts, [&](const auto& element) { return ReadPost(*reply, element); }, &Post::id, c.skip);
        EXPECT_EQ(complete, c.complete);
        std::vector<std::string> after;
        for (const Post& post : posts) after.push_back(post.id + ":" + post.content);
        EXPECT_EQ(after, c.after);
    }
}

TEST(FilterEmojiTest, RemovesWhatTheBackEndCannotStore) {
    // Length in UTF-8 does not decide: the thumb takes four bytes, but the plane takes three, just
    // like the Chinese characters that stay. Digits, spaces and Latin letters pass unchanged, and
    // empty text stays empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"加油👍", "加油"},
        {"A✈B", "AB"},
        {"第3组 Row 500m", "第3组 Row 500m"},
        {"\xEE\x80\x80私用", "私用"},  // U+E000, private use
        {"", ""},
    };
    for (const auto& [text, filtered] : cases) EXPECT_EQ(AppPhp::FilterEmoji(text), filtered) << text;
}

}  // namespace
