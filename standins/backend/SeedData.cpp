/*
 * Fills a database that has no users yet with example content: users, workouts, notices, articles,
 * posts, teams, a wallet and a shop. Fill first looks for users, then stores the generated
 * pictures, and last writes all rows in one transaction. The list of ids from AddUsers holds the
 * rest together, because the other seed data names people by their index in kUsers. All times are
 * counted back from the `now` that the caller passes in.
 */
#include "standins/backend/SeedData.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "standins/backend/ArticleTable.h"
#include "standins/backend/CircleTable.h"
#include "standins/backend/NoticeTables.h"
#include "standins/backend/PartnerNoticeTable.h"
#include "standins/backend/ShopTable.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/TeamTable.h"
#include "standins/backend/UserTable.h"
#include "standins/backend/WalletTable.h"

namespace standins::backend {
namespace {

using engine::text::DateTime;

// Where the example links point: the domain reserved for examples.
constexpr std::string_view kExampleSite = "https://example.com/pelmar/";

// The texts go into the UserRecord unchanged; the colour is used for the user's generated head
// picture.
struct SeedUser {
    const char* phone;
    const char* name;
    const char* gender;
    const char* birthday;
    const char* height;
    const char* weight;
    const char* city;
    engine::Color32 colour;
};

// The position in this list is the index that workouts, posts, likes, comments and teams use, so
// reordering it hands their data to other users. The first entry must stay the demo user, who gets
// the wallet and owns the second team. Indexes up to 5 are used below, so the list cannot get
// shorter without changes there.
constexpr std::array<SeedUser, 6> kUsers{{
    {SeedData::kDemoPhone, "体验用户", "1", "1992-06-15", "176", "68", "杭州", {70, 130, 220}},
    {"13900000001", "林晓", "2", "1995-03-08", "163", "52", "上海", {230, 120, 150}},
    {"13900000002", "周航", "1", "1988-11-21", "181", "77", "北京", {60, 170, 120}},
    {"13900000003", "林一鸣", "1", "1990-01-30", "172", "70", "广州", {240, 170, 60}},
    {"13900000004", "王欣然", "2", "1997-07-12", "168", "55", "成都", {150, 100, 210}},
    {"13900000005", "赵磊", "1", "1985-09-03", "178", "82", "深圳", {90, 90, 90}},
}};

// One workout: who, on which machine, how many days ago, how far and how long.
struct SeedWorkout {
    // Index into kUsers, not a stored user id.
    int user;
    const char* devicetype;
    int daysAgo;
    double kilometres;
    // Must not be 0, since the speed of the machines other than "Rowing" is divided by it.
    int minutes;
};

// The ages run from 0 to 40 days, and each of the six users has at least one workout of today.
constexpr std::array<SeedWorkout, 24> kWorkouts{{
    {0, "Rowing", 0, 3.2, 18},     {0, "Rowing", 1, 5.0, 28},     {0, "Bicycle", 2, 12.5, 40},
    {0, "SkiMachine", 9, 2.1, 15}, {0, "Rowing", 40, 6.4, 35},    {1, "Rowing", 0, 4.1, 22},
    {1, "Bicycle", 0, 9.8, 30},    {1, "Rowing", 3, 3.0, 17},     {2, "Rowing", 0, 2.4, 14},
    {2, "Rowing", 2, 7.5, 40},     {2, "Bicycle", 5, 20.3, 60},   {2, "SkiMachine", 0, 3.3, 20},
    {3, "Rowing", 1, 4.4, 25},     {3, "Bicycle", 0, 15.2, 45},   {3, "Treadmill", 0, 5.0, 32},
    {3, "Rowing", 20, 10.0, 55},   {4, "SkiMachine", 1, 2.7, 18}, {4, "Rowing", 0, 1.8, 12},
    {4, "Bicycle", 4, 11.0, 38},   {5, "Rowing", 6, 8.8, 48},     {5, "Treadmill", 2, 6.2, 40},
    {5, "Bicycle", 0, 6.5, 22},    {5, "SkiMachine", 3, 4.0, 25}, {5, "Rowing", 0, 0.9, 6},
}};

// A picture of one colour with a lighter band across its middle.
std::string SeedPicture(const engine::Color32& colour, int width, int height) {
    engine::Picture picture(width, height, engine::PictureFormat::RGB24);
    picture.Fill(colour);
    // Each channel moves halfway to 255, so the result still fits a byte: 70 becomes (70 + 255) /
    // 2 = 162, and 255 stays 255.
    const engine::Color32 band(static_cast<std::uint8_t>((colour.r + 255) / 2),
                               static_cast<std::uint8_t>((colour.g + 255) / 2),
                               static_cast<std::uint8_t>((colour.b + 255) / 2));
    // Covers the middle fifth of the rows. Multiplying before dividing keeps the integer rounding
    // small: a height of 480 gives rows 192 to 287.
    for (int y = height * 2 / 5; y < height * 3 / 5; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, band);
    const std::vector<std::uint8_t> bytes = picture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// A picture that could not be saved becomes an empty address, and the seeding goes on without it.
std::string StorePicture(const PhotoStore& photos, const engine::Color32& colour, int width, int height) {
    return photos.Save(SeedPicture(colour, width, height)).value_or("");
}

// Both offsets add up: daysAgo 1 and minutesAgo 10 give a time one day and ten minutes before
// `now`.
std::string Time(const DateTime& now, int daysAgo, int minutesAgo = 0) {
    return engine::text::DefaultDateTimeText(now.AddDays(-daysAgo).AddSeconds(-60LL * minutesAgo));
}

// The site address ends in a slash, so the path is given without a leading one.
std::string Link(std::string_view path) {
    return std::string(kExampleSite) + std::string(path);
}

// The pictures are stored before the transaction, which must not do file work.
struct Pictures {
    // One for each entry of kUsers, in the same order.
    std::vector<std::string> heads;
    std::vector<std::string> posts;
    std::vector<std::string> articles;
    std::vector<std::string> articlePages;  // the long pictures the articles are read in
    std::vector<std::string> banners;
    std::vector<std::string> goods;
    std::string advert;
};

// The numbers of pictures must match the lists that index them later: two for the posts, three
// articles each with its long page, four banners and six goods. A new article title or shop
// article needs its picture added here too, or AddArticles or AddShop reads past the end of the
// vector.
Pictures StorePictures(const PhotoStore& photos) {
    Pictures pictures;
    for (const SeedUser& user : kUsers) pictures.heads.push_back(StorePicture(photos, user.colour, 132, 132));
    for (const engine::Color32 colour : {engine::Color32(80, 160, 200), engine::Color32(200, 140, 80)})
        pictures.posts.push_back(StorePicture(photos, colour, 640, 480));
    for (const engine::Color32 colour :
         {engine::Color32(60, 120, 180), engine::Color32(180, 80, 80), engine::Color32(90, 160, 90)}) {
        pictures.articles.push_back(StorePicture(photos, colour, 480, 270));
        pictures.articlePages.push_back(StorePicture(photos, colour, 720, 2400));
    }
    for (const engine::Color32 colour : {engine::Color32(220, 90, 60), engine::Color32(60, 140, 220),
                                         engine::Color32(240, 180, 40), engine::Color32(120, 200, 120)})
        pictures.banners.push_back(StorePicture(photos, colour, 1000, 400));
    for (int i = 0; i < 6; ++i) {
        // Runs from 90 to 215 over the six goods and so fits a byte; blue falls from 155 to 93 at
        // the same time.
        const auto shade = static_cast<std::uint8_t>(90 + 25 * i);
        pictures.goods.push_back(
            StorePicture(photos, engine::Color32(shade, 120, 200 - shade / 2), 400, 400));
    }
    pictures.advert = StorePicture(photos, engine::Color32(250, 120, 40), 1000, 300);
    return pictures;
}

// Returns the ids the table gave out, in the order of kUsers, so the other steps need not assume
// which numbers those are.
std::vector<std::int64_t> AddUsers(Connection& connection, const Pictures& pictures, const DateTime& now) {
    UserTable users(connection);
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < kUsers.size(); ++i) {
        const SeedUser& seed = kUsers[i];
        UserRecord user;
        user.phone = seed.phone;
        user.username = seed.name;
        user.photo = pictures.heads[i];
        user.gender = seed.gender;
        user.birthday = seed.birthday;
        user.height = seed.height;
        user.weight = seed.weight;
        user.city = seed.city;
        // Sixty days back puts the registration before the oldest workout, which is 40 days old.
        ids.push_back(users.Add(user, Time(now, 60)));
    }
    return ids;
}

void AddWorkouts(Connection& connection, const std::vector<std::int64_t>& users, const DateTime& now) {
    StatisticsTable statistics(connection);
    // Counts on over all workouts and gives each its own minute of the day: the 24 entries fall 5
    // to 28 minutes after its start. From the 51st entry on, the minutes would repeat.
    int minute = 0;
    for (const SeedWorkout& workout : kWorkouts) {
        StatisticsRow row;
        row.userid = users[static_cast<std::size_t>(workout.user)];
        row.sportevent = "Base";
        row.distance = engine::text::Fixed(workout.kilometres, 3);
        // Reckons 55 for each kilometre, whatever the machine: 3.2 km give 176.
        row.calorie = engine::text::Fixed(workout.kilometres * 55.0, 3);
        // Stored in seconds, so 18 minutes become "1080".
        row.sportstime = std::to_string(workout.minutes * 60);
        row.devicetype = workout.devicetype;
        // The string_view makes this a comparison of characters; == on two plain char pointers
        // would compare addresses.
        const bool rowing = std::string_view(workout.devicetype) == "Rowing";
        // Rowing counts 24 for each minute, so 18 minutes give "432"; the other machines get "0".
        row.count = rowing ? std::to_string(workout.minutes * 24) : "0";
        // For rowing this is the same 24 a minute that the count is made from, so the two agree.
        // For the others it is kilometres per hour: 9.8 km in 30 minutes give 9.8 * 60 / 30 =
        // 19.6.
        row.speed = rowing ? "24" : engine::text::Fixed(workout.kilometres * 60.0 / workout.minutes, 1);
        // Early in the day, so that a workout of today lies before any time the seed runs at.
        row.addtime = Time(now.date().AddSeconds(60LL * (5 + minute++ % 50)), workout.daysAgo);
        (void)statistics.Add(row);
    }
}

// In both tables the oldest notice is added first, so the order of the rows agrees with the order
// of their times.
void AddNotices(Connection& connection, const DateTime& now) {
    NoticeTable notices(connection);
    notices.Add({0, "0", "欢迎使用", "感谢您加入我们！连接设备后即可开始训练，运动数据会自动保存。", "",
                 Time(now, 7)});
    notices.Add({0, "1", "夏季划船挑战赛", "本周累计划船10公里即可参与抽奖，快来挑战吧！",
                 Link("activity/summer"), Time(now, 2)});
    notices.Add({0, "0", "版本更新", "新版本优化了排行榜和运动统计的显示。", "", Time(now, 0, 30)});
    PartnerNoticeTable partner(connection);
    partner.Add("欢迎来到塔苏世界！", Time(now, 3));
    partner.Add("红包雨每分钟一轮，快去抢红包吧！", Time(now, 0, 10));
}

void AddArticles(Connection& connection, const Pictures& pictures, const DateTime& now,
                 const std::vector<std::int64_t>& users) {
    ArticleTable articles(connection);
    // The index of a title also picks its cover and its long page, so the order here must follow
    // that of the stored pictures.
    const std::array<const char*, 3> titles = {"划船机入门：正确的划桨姿势", "单车训练如何安排强度",
                                               "滑雪机：提升核心力量的好帮手"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The last article shows no like count.
        const bool likesShown = i + 1 < titles.size();
        // The articles are dated 10, 7 and 4 days back, so the last title is the newest.
        const std::int64_t id = articles.Add({0, titles[i], pictures.articles[i], pictures.articlePages[i],
                                              Time(now, 10 - 3 * static_cast<int>(i)), 0, likesShown});
        // Article i is liked by users 1 to i + 1, which gives one, two and three likes. The index
        // u + 1 stays inside the six users for up to five titles.
        for (std::size_t u = 0; u <= i; ++u) (void)articles.Like(id, users[u + 1]);
    }
}

void AddPosts(Connection& connection, const Pictures& pictures, const DateTime& now,
              const std::vector<std::int64_t>& users) {
    CircleTable circle(connection);
    struct SeedPost {
        int user;
        const char* content;
        int photo;  // index into the post pictures; -1 for none
        const char* emoticon;
        int daysAgo;
    };
    // The posts cover different shapes: text with a photo, with emoticons, with both, text alone,
    // and a last one that has only a photo.
    const std::array<SeedPost, 5> posts{{
        {1, "今天划了4公里，感觉状态不错！", 0, "", 0},
        {2, "周末骑行20公里打卡。", 1, "emoji_1,emoji_2", 1},
        {3, "坚持训练第30天，加油！", -1, "emoji_3,emoji_1,emoji_4", 2},
        {0, "第一次用滑雪机，核心练得好酸。", -1, "", 3},
        {4, "", 0, "", 4},
    }};
    for (const SeedPost& seed : posts) {
        // The test for -1 has to come before the cast, which would turn it into a huge index.
        const std::string photo = seed.photo < 0 ? "" : pictures.posts[static_cast<std::size_t>(seed.photo)];
        // The post is dated ten minutes before the day's offset, so that the comments below, at
        // most nine minutes before it, come later than the post.
        const std::int64_t id = circle.AddPost({users[static_cast<std::size_t>(seed.user)], seed.content,
                                                photo, seed.emoticon, "ALL", Time(now, seed.daysAgo, 10)});
        // Users 0, 2 and 4 like each post except their own, so a post has two or three likes. Each
        // of them toggles just once for a post.
        for (std::size_t u = 0; u < users.size(); u += 2)
            if (u != static_cast<std::size_t>(seed.user))
                (void)circle.ToggleLike(id, users[u]);
        // Each post gets these two comments, and the newest twelve more, 14 in all. The extra ones
        // are 9 down to 1 minutes old and then 9, 8 and 7 again, so there the order of adding is
        // not the order of time.
        circle.AddComment(id, users[5], "厉害！", Time(now, seed.daysAgo, 5));
        circle.AddComment(id, users[0], "一起加油", Time(now, seed.daysAgo, 1));
        // The newest post is talked about over more than one page of comments.
        if (seed.daysAgo == 0)
            for (int i = 0; i < 12; ++i)
                circle.AddComment(id, users[static_cast<std::size_t>(1 + i % 5)],
                                  "第" + std::to_string(i + 1) + "条评论", Time(now, 0, 9 - i % 9));
    }
}

void AddTeam(Connection& connection, const DateTime& now, const std::vector<std::int64_t>& users) {
    TeamTable teams(connection);
    // All four people named here also write in the chat below: the owner, users[1], and the three
    // members.
    const std::int64_t team =
        teams.Create("晨练小分队", users[1], {users[0], users[2], users[3]}, Time(now, 14));
    const std::array<std::pair<int, const char*>, 4> messages{{
        {1, "明早六点一起划船？"},
        {2, "好的，我定了闹钟。"},
        {0, "算我一个！"},
        {3, "今天划了5公里，大家继续。"},
    }};
    // Lowered by ten before each use, so the messages lie 50, 40, 30 and 20 minutes before this
    // time yesterday, in the order of the talk.
    int minutes = 60;
    for (const auto& [user, text] : messages)
        teams.AddMessage(team, users[static_cast<std::size_t>(user)], text, Time(now, 1, minutes -= 10));
    // A team the demo user owns, its chat longer than one page, every message read.
    const std::int64_t own =
        teams.Create("周末骑行团", users[0], {users[0], users[4], users[5]}, Time(now, 20));
    // Users 4 and 5 write in turn, one message a minute, from 50 down to 37 minutes before this
    // time two days ago.
    for (int i = 0; i < 14; ++i)
        teams.AddMessage(own, users[static_cast<std::size_t>(4 + i % 2)],
                         "第" + std::to_string(i + 1) + "段打卡", Time(now, 2, 50 - i));
    // Comes after the loop so that it covers all 14 messages. The first team is not marked for the
    // demo user.
    teams.MarkRead(own, users[0]);
}

// The incomes add up to 1750 and the withdrawal takes 500, which leaves 1250. The withdrawal is
// added last but dated ten days back, after the first income of 1000, so the amount was there by
// then.
void AddWallet(Connection& connection, const DateTime& now, std::int64_t demo) {
    WalletTable wallet(connection);
    wallet.AddIncome(demo, 1000, "挑战赛奖励", Time(now, 12));
    wallet.AddIncome(demo, 650, "红包", Time(now, 3));
    wallet.AddIncome(demo, 100, "红包", Time(now, 0, 45));
    wallet.AddWithdrawal(demo, 500, "", "", "1", Time(now, 10));
}

// The position of an entry counts from 0 while the number in its link counts from 1: the first
// banner has position 0 and the path "shop/banner/1".
void AddShop(Connection& connection, const Pictures& pictures) {
    ShopTable shop(connection);
    for (std::size_t i = 0; i < pictures.banners.size(); ++i)
        shop.Add({ShopKind::Banner, "", pictures.banners[i], Link("shop/banner/" + std::to_string(i + 1)),
                  static_cast<int>(i)});
    const std::array<const char*, 6> goods = {"智能划船机", "动感单车", "滑雪训练机",
                                              "心率带",     "运动水壶", "速干运动服"};
    for (std::size_t i = 0; i < goods.size(); ++i)
        shop.Add({ShopKind::Goods, goods[i], pictures.goods[i], Link("shop/goods/" + std::to_string(i + 1)),
                  static_cast<int>(i)});
    shop.Add({ShopKind::Advert, "", pictures.advert, Link("shop"), 0});
}

bool HasUsers(Connection& connection) {
    SqliteStatement& statement = connection.Query("SELECT COUNT(*) FROM users");
    const bool any = statement.Step() && statement.Int(0) > 0;
    // The statement was not stepped to its end, so it is reset here to leave no read open on the
    // connection. The answer is copied into `any` first because the row is gone afterwards.
    statement.Reset();
    return any;
}

}  // namespace

// Returns false and changes nothing when there is at least one user; the other tables are not
// looked at. The check has a transaction of its own, because the pictures are stored between it
// and the writing of the rows.
bool SeedData::Fill(Database& database, const PhotoStore& photos, const DateTime& now) {
    if (database.Transact([](Connection& connection) { return HasUsers(connection); }))
        return false;
    const Pictures pictures = StorePictures(photos);
    database.Transact([&](Connection& connection) {
        // Must run first, since the steps for workouts, articles, posts, teams and the wallet need
        // the ids it returns.
        const std::vector<std::int64_t> users = AddUsers(connection, pictures, now);
        AddWorkouts(connection, users, now);
        AddNotices(connection, now);
        AddArticles(connection, pictures, now, users);
        AddPosts(connection, pictures, now, users);
        AddTeam(connection, now, users);
        AddWallet(connection, now, users.front());
        AddShop(connection, pictures);
    });
    return true;
}

}  // namespace standins::backend
