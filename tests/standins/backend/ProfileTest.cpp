// Registration with a photo, profile update, resting heart rate and the request to delete the
// account; every text field stored exactly as sent.

#include "standins/backend/BackendMessages.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/UserTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// SQL quoting, comment and wildcard characters, Chinese text and a line break.
std::string Nasty(const std::string& field) {
    // The field's name is part of the text, so every field gets a different value and one stored
    // in the wrong column is noticed. The line break at the end would show any trimming.
    return "x'); DROP TABLE users; --\"" + field + "\" % _ \\ ' '' ; 中文测试 " + field + "\n";
}

// Looks behind the replies, at the photo folder and the user's row, because a refusal must also
// leave nothing stored.
class ProfileTest : public BackendFixture {
protected:
    // The folder must exist even when no photo was stored, since the iterator throws otherwise.
    // Its order is not defined, so the tests compare lists of at most one name.
    std::vector<std::string> PhotoFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "backend-photos"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The lookup's result is dereferenced unchecked and the id goes through std::stoll, so userid
    // must be that of a registered user.
    UserRecord StoredUser(const std::string& userid) {
        return *server().database().Transact(
            [&](Connection& connection) { return UserTable(connection).ById(std::stoll(userid)); });
    }
};

TEST_F(ProfileTest, RegistrationPhotoIsStoredUnderAGeneratedName) {
    const std::string code = RequestCode(kPhone);
    const std::string photo = JpegBytes("head picture");
    const HttpReply reply = PostPhoto("UserRegister", RegistrationForm(kPhone, code), photo);
    ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();

    const std::vector<std::string> files = PhotoFiles();
    ASSERT_EQ(files.size(), 1u);
    // The name is 32 hex digits and an extension that fits the picture, 36 characters in all, with
    // nothing in it taken from the form.
    EXPECT_TRUE(IsHexDigits(files[0].substr(0, 32), 32) && files[0].substr(32) == ".jpg") << files[0];
    EXPECT_NE(files[0], std::string(kPhone) + ".jpg");
    const std::string address =
        "http://127.0.0.1:" + std::to_string(server().port()) + "/PelmarSports/photos/" + files[0];
    EXPECT_EQ(reply.body["headurl"], address);

    const auto served = client().Get("/PelmarSports/photos/" + files[0]);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    // The picture is served byte for byte as it was uploaded.
    EXPECT_EQ(served->body, photo);
    EXPECT_EQ(served->get_header_value("Content-Type"), "image/jpeg");
}

TEST_F(ProfileTest, PhotoThatIsNoPictureIsRefusedAndNotKept) {
    // The code is valid, so the refusal can only come from the upload, which is PHP text where a
    // picture should be.
    const std::string code = RequestCode(kPhone);
    const HttpReply reply =
        PostPhoto("UserRegister", RegistrationForm(kPhone, code), "<?php system($_GET['c']); ?>");
    EXPECT_EQ(reply.body["state"], "0");
    EXPECT_EQ(reply.body["msg"], msg::kPhotoFormat);
    EXPECT_TRUE(PhotoFiles().empty());
}

TEST_F(ProfileTest, RefusedRegistrationLeavesNoPhotoBehind) {
    // The code requested here is not used: with "wrong" in the form, the real picture arrives with
    // a registration that fails, and its file must not remain.
    RequestCode(kPhone);
    EXPECT_EQ(PostPhoto("UserRegister", RegistrationForm(kPhone, "wrong"), JpegBytes()).body["state"], "0");
    EXPECT_TRUE(PhotoFiles().empty());
}

TEST_F(ProfileTest, EveryRegistrationTextIsStoredVerbatim) {
    const std::string phone = Nasty("phone");
    // The phone is an odd text as well, so it also passes through the outbox and the code lookup.
    const std::string code = RequestCode(phone);
    Fields form = RegistrationForm(phone, code);
    for (const char* field : {"username", "headurl", "gender", "birthday", "height", "weight", "city"})
        form = With(form, field, Nasty(field));
    // The login before the registration answers state 2 and leaves the code usable for the form
    // below.
    const HttpReply login = Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}});
    ASSERT_EQ(login.body["state"], "2");
    const HttpReply reply = Post("UserRegister", form);
    ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();

    // The profile is read back through the automatic login, so the texts have passed into the
    // database and out again.
    const HttpReply again = Post("CheckUserLogin", Signed({reply.body["userid"], reply.body["token"]}));
    ASSERT_EQ(again.body["state"], "1");
    // "phone" can be in this list because the phone was itself made with Nasty("phone"). The
    // headurl comes back as typed because no photo was sent to replace it.
    for (const char* field :
         {"phone", "username", "headurl", "gender", "birthday", "height", "weight", "city"})
        EXPECT_EQ(again.body[field], Nasty(field)) << field;
    // The phone login with the strange number works as well.
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", phone}, {"code", RequestCode(phone)}}).body["state"],
              "1");
}

TEST_F(ProfileTest, UpdateStoresEveryFieldVerbatim) {
    const Session session = Register(kPhone);
    Fields form;
    for (const char* field : {"username", "gender", "birthday", "height", "weight", "city", "restinghr"})
        form.emplace_back(field, Nasty(field));
    const HttpReply reply = Post("UpdateUserinfo", Signed(session, form));
    ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
    EXPECT_EQ(reply.body["msg"], "");  // no head picture yet

    const HttpReply login = Post("CheckUserLogin", Signed(session));
    for (const char* field : {"username", "gender", "birthday", "height", "weight", "city", "restinghr"})
        EXPECT_EQ(login.body[field], Nasty(field)) << field;
    // The update form has no phone, and the stored one stays as it was.
    EXPECT_EQ(login.body["phone"], kPhone);
}

TEST_F(ProfileTest, UpdateWithPhotoAnswersTheNewAddressAndDropsTheOldPhoto) {
    const Session session = Register(kPhone);
    const Fields form = {{"username", "李四"}, {"gender", "2"},  {"birthday", "1991-02-03"},
                         {"height", "160"},    {"weight", "50"}, {"city", "上海"},
                         {"restinghr", "60"}};
    const HttpReply first = PostPhoto("UpdateUserinfo", Signed(session, form), JpegBytes("first"));
    ASSERT_EQ(first.body["state"], "1") << first.body.dump();
    // The name is taken from the user's row, so the address in the reply is checked against what
    // was stored.
    const std::string firstName = StoredUser(session.userid).photo;
    EXPECT_EQ(first.body["msg"],
              "http://127.0.0.1:" + std::to_string(server().port()) + "/PelmarSports/photos/" + firstName);

    // The second picture is a PNG, so the new name must also get the other extension and cannot
    // simply reuse the first.
    const HttpReply second = PostPhoto("UpdateUserinfo", Signed(session, form), PngBytes());
    ASSERT_EQ(second.body["state"], "1");
    const std::string secondName = StoredUser(session.userid).photo;
    EXPECT_TRUE(IsHexDigits(secondName.substr(0, 32), 32) && secondName.substr(32) == ".png") << secondName;
    // Comparing the whole folder shows both that the new file is there and that the old one was
    // deleted.
    EXPECT_EQ(PhotoFiles(), std::vector<std::string>{secondName});

    // Without a photo the head stays and its address comes back.
    const HttpReply third = Post("UpdateUserinfo", Signed(session, form));
    EXPECT_EQ(third.body["msg"], second.body["msg"]);
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["headurl"], second.body["msg"]);
}

TEST_F(ProfileTest, UpdateRefusals) {
    const Session session = Register(kPhone);
    const Fields form = {{"username", "李四"}, {"gender", "2"},  {"birthday", "1991-02-03"},
                         {"height", "160"},    {"weight", "50"}, {"city", "上海"},
                         {"restinghr", "60"}};
    struct Case {
        const char* name;
        Fields form;
        std::string message;
    };
    // A field that is absent is refused even with a valid session, and so is a form without a
    // user. The "wrong token" row has every field, so only its token can be at fault.
    const std::vector<Case> cases = {
        {"no city", Signed(session, Without(form, "city")), std::string(msg::kMissingField) + "city"},
        {"no resting heart rate", Signed(session, Without(form, "restinghr")),
         std::string(msg::kMissingField) + "restinghr"},
        {"no user", form, std::string(msg::kMissingField) + "userid"},
        {"wrong token", Signed({session.userid, "nope"}, form), std::string(msg::kSessionInvalid)},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post("UpdateUserinfo", c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], c.message) << c.name;
    }
    // The refused forms carried another name, so the registered one shows that none of them was
    // stored.
    EXPECT_EQ(StoredUser(session.userid).username, "张三");
}

TEST_F(ProfileTest, AFieldSentEmptyKeepsItsValue) {
    const Session session = Register(kPhone);
    // The profile view sends the edited field and "" for every other one.
    const Fields cityOnly = {{"username", ""}, {"gender", ""},   {"birthday", ""}, {"height", ""},
                             {"weight", ""},   {"city", "上海"}, {"restinghr", ""}};
    // Empty means "leave as it is" here, while a field left out is refused, so the client has to
    // send every field.
    ASSERT_EQ(Post("UpdateUserinfo", Signed(session, cityOnly)).body["state"], "1");
    const UserRecord user = StoredUser(session.userid);
    EXPECT_EQ(user.city, "上海");
    // These are the values from the registration, untouched by the empty fields.
    EXPECT_EQ(user.username, "张三");
    EXPECT_EQ(user.gender, "1");
    EXPECT_EQ(user.birthday, "1990-01-02");
    EXPECT_EQ(user.height, "175");
    EXPECT_EQ(user.weight, "70");
    EXPECT_EQ(user.restinghr, "0");
}

TEST_F(ProfileTest, RestingHeartRateIsStored) {
    const Session session = Register(kPhone);
    const HttpReply reply = Post("SaveUserRestingHR", Signed(session, {{"restinghr", "65"}}));
    EXPECT_EQ(reply.body["state"], "1");
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["restinghr"], "65");

    EXPECT_EQ(Post("SaveUserRestingHR", Signed(session)).body["msg"],
              std::string(msg::kMissingField) + "restinghr");
    // Unlike the profile update, this script refuses an empty value; the 65 stored above must
    // remain.
    EXPECT_EQ(Post("SaveUserRestingHR", Signed(session, {{"restinghr", ""}})).body["state"], "0");
    EXPECT_EQ(StoredUser(session.userid).restinghr, "65");
}

TEST_F(ProfileTest, AccountDeletionIsRecordedAndTheUserStaysLoggedIn) {
    const Session session = Register(kPhone);
    const HttpReply reply = Post("UserDeleteAccount", Signed(session));
    EXPECT_EQ(reply.body["state"], "1");
    EXPECT_EQ(reply.body["msg"], msg::kDeletionSubmitted);
    // Each call reads the row anew, so it can be used before and after the second request.
    const auto requested = [&] {
        return server().database().Transact([&](Connection& connection) {
            return UserTable(connection).DeletionRequested(std::stoll(session.userid));
        });
    };
    EXPECT_EQ(requested(), "2024-05-01 08:00:00");

    // A second request one minute later is accepted but does not move the recorded time, which
    // would otherwise read 08:01:00.
    clock_.Advance(60);
    EXPECT_EQ(Post("UserDeleteAccount", Signed(session)).body["state"], "1");
    EXPECT_EQ(requested(), "2024-05-01 08:00:00");
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

TEST_F(ProfileTest, ScriptsThatNameAUserRefuseAWrongToken) {
    const Session session = Register(kPhone);
    // The token is 32 hex digits like a real one, so its form gives no reason to refuse it.
    const Session wrong{session.userid, "ffffffffffffffffffffffffffffffff"};
    // Both forms are complete, so that no script can refuse them for a missing field before it
    // comes to the token.
    const Fields statistics = {{"sportevent", "Base"}, {"distance", "1.000"},    {"calorie", "1.000"},
                               {"sportstime", "60"},   {"devicetype", "Rowing"}, {"count", "1"},
                               {"speed", "0"}};
    const Fields profile = {{"username", "王五"}, {"gender", "1"}, {"birthday", "2000-01-01"},
                            {"height", "1"},      {"weight", "1"}, {"city", "c"},
                            {"restinghr", "70"}};
    struct Case {
        const char* script;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {"CheckUserLogin", {}},      {"CheckUserLogoff", {}},
        {"UpdateUserinfo", profile}, {"SaveUserRestingHR", {{"restinghr", "70"}}},
        {"UserDeleteAccount", {}},   {"SaveStatistics", statistics},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post(c.script, Signed(wrong, c.fields));
        EXPECT_EQ(reply.body["state"], "0") << c.script;
        EXPECT_EQ(reply.body["msg"], msg::kSessionInvalid) << c.script;
    }
    // The refusals alone would not show a write made before the token check, so the user's row and
    // the statistics are read as well.
    const UserRecord user = StoredUser(session.userid);
    EXPECT_EQ(user.username, "张三");
    EXPECT_EQ(user.restinghr, "0");
    const auto rows = server().database().Transact(
        [&](Connection& connection) { return StatisticsTable(connection).Count(); });
    EXPECT_EQ(rows, 0);
    // The log-off with the wrong token must not have ended the user's real session.
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

}  // namespace
}  // namespace standins::backend::testing
