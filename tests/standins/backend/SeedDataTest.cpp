// The shop scripts, and the example content of a fresh database: every list the screens show
// has rows, and only a fresh database is filled.

#include <string>

#include "engine/text/DateTime.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/SeedData.h"
#include "standins/backend/ShopTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

class SeedDataTest : public BackendFixture {
protected:
    bool Seed() {
        const PhotoStore photos(BackendServer::DefaultPhotoFolder(options_.database));
        return SeedData::Fill(server().database(), photos, clock_.Now());
    }
    std::string PhotoAddress(const std::string& name) {
        return "http://127.0.0.1:" + std::to_string(server().port()) + "/PelmarSports/photos/" + name;
    }
};

TEST_F(SeedDataTest, TheShopListsItsItemsInOrderWithTheirPictures) {
    EXPECT_EQ(Get("GetBannerInfo").body, Json({{"state", "1"}, {"msg", Json::array()}}));
    server().database().Transact([](Connection& c) {
        ShopTable shop(c);
        shop.Add({ShopKind::Goods, "水壶", "b.png", "https://example.com/2", 2});
        shop.Add({ShopKind::Goods, "心率带", "a.png", "https://example.com/1", 1});
        shop.Add({ShopKind::Banner, "", "", "https://example.com/b", 0});
    });
    EXPECT_EQ(Get("GetGoodsInfo").body["msg"], Json::array({Json({{"textureurl", PhotoAddress("a.png")},
                                                                  {"openurl", "https://example.com/1"},
                                                                  {"title", "心率带"}}),
                                                            Json({{"textureurl", PhotoAddress("b.png")},
                                                                  {"openurl", "https://example.com/2"},
                                                                  {"title", "水壶"}})}));
    EXPECT_EQ(Get("GetBannerInfo").body["msg"],
              Json::array({Json({{"textureurl", ""}, {"openurl", "https://example.com/b"}})}));
    EXPECT_EQ(Post("GetBannerInfo", {}).status, 405);
}

TEST_F(SeedDataTest, AFreshDatabaseGetsContentForEveryScreen) {
    ASSERT_TRUE(Seed());
    EXPECT_EQ(Get("GetBannerInfo").body["msg"].size(), 4u);
    EXPECT_EQ(Get("GetGoodsInfo").body["msg"].size(), 6u);
    EXPECT_EQ(Get("GetMessageInfo").body["msg"].size(), 3u);
    EXPECT_EQ(Get("ClassGetArticlesInfo").body["msg"].size(), 3u);
    EXPECT_EQ(Get("Game/TamsuGetNotice").body["msg"][0]["content"], "红包雨每分钟一轮，快去抢红包吧！");
    // A picture of the seed is served.
    const std::string banner = Get("GetBannerInfo").body["msg"][0]["textureurl"];
    const auto photo = client().Get(banner.substr(banner.find("/PelmarSports/")));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->status, 200);
    EXPECT_EQ(photo->get_header_value("Content-Type"), "image/png");
    // The articles are read in long pictures the stand-in serves; the newest shows no likes.
    const Json articles = Get("ClassGetArticlesInfo").body["msg"];
    EXPECT_EQ(articles[0]["likes"], "-1");
    EXPECT_NE(articles[1]["likes"], "-1");
    for (const Json& article : articles) {
        const std::string page = article["contenturl"];
        EXPECT_EQ(page.rfind(PhotoAddress(""), 0), 0u) << page;
        const auto served = client().Get(page.substr(page.find("/PelmarSports/")));
        ASSERT_TRUE(served);
        EXPECT_EQ(served->status, 200);
    }

    // A newcomer sees rankings of every period, posts and users to choose.
    const Session newcomer = Register(kPhone);
    for (const char* period : {"Today", "Week", "Total"}) {
        const HttpReply rank =
            Post("GetRankPersonal",
                 Signed(newcomer, {{"count", "100"}, {"devicetype", "Rowing"}, {"datetype", period}}));
        EXPECT_GE(rank.body["msg"]["list"].size(), 3u) << period;
        EXPECT_EQ(rank.body["msg"]["myrank"]["rank"], "0");
    }
    const HttpReply posts =
        Post("SocialCircleInfo",
             Signed(newcomer, {{"sharetype", "ALL"}, {"start", "0"}, {"count", "10"}, {"addtime", ""}}));
    EXPECT_EQ(posts.body["msg"].size(), 5u);
    EXPECT_FALSE(posts.body["msg"][0]["contenturl"].is_null());
    // Posts with emoticons, with and without a picture, and one whose comments fill more than a page.
    EXPECT_EQ(posts.body["msg"][1]["emoticon"], "emoji_1,emoji_2");
    EXPECT_FALSE(posts.body["msg"][1]["contenturl"].is_null());
    EXPECT_TRUE(posts.body["msg"][2]["contenturl"].is_null());
    EXPECT_FALSE(posts.body["msg"][2]["emoticon"].is_null());
    EXPECT_EQ(posts.body["msg"][0]["commentcount"], "14");
    EXPECT_EQ(Post("GetOtherUserInfo", Signed(newcomer)).body["msg"].size(), 6u);

    // The demo user has teams (one with new messages), a wallet and workouts of their own.
    const Session demo = LoginByPhone(SeedData::kDemoPhone);
    const Json teams = Post("GroupUserGet", Signed(demo)).body["msg"];
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_NE(teams[0]["newmsgcount"], teams[1]["newmsgcount"]);
    EXPECT_EQ(Post("GetAccountInfo", Signed(demo)).body["msg"]["currentAccount"], "12.50");
    EXPECT_EQ(Post("GetUserStatistics", Signed(demo)).body["msg"].size(), 5u);
    EXPECT_NE(Post("GetPersonlaInfo", Signed(demo)).body["msg"]["adverturl"], "");

    EXPECT_FALSE(Seed());
}

}  // namespace
}  // namespace standins::backend::testing
