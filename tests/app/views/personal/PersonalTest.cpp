#include "tests/app/views/personal/PersonalTest.h"

#include "standins/backend/UserTable.h"

void PersonalTest::SetUp() {
    StandinAppTest::SetUp();
    account = RegisterUser(kPhone, "张三");
}

PersonalControl& PersonalTest::OpenPersonalTab() {
    StartWithLogin(account);
    EXPECT_TRUE(ClickInView("Content/Tabs/PersonalTab"));
    EXPECT_EQ(CurrentView(), PersonalControl::kTemplate);
    return *PersonalControl::Instance.get();
}

void PersonalTest::OpenEntry(const std::string& entry) {
    EXPECT_TRUE(ClickInView("Content/" + entry)) << entry;
}

bool PersonalTest::ClickInView(const std::string& path) {
    engine::GameObject* object = InView(path);
    // An expectation, not an assertion, because gtest's fatal assertions need a void function. The
    // null check below then returns false.
    EXPECT_NE(object, nullptr) << path;
    return object && Click(*object);
}

void PersonalTest::Type(engine::UIInput* input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
}

std::string PersonalTest::Stored(const std::string& field) {
    const auto user = backend->database().Transact([&](standins::backend::Connection& connection) {
        return standins::backend::UserTable(connection).ById(std::stoll(account.userid));
    });
    // A missing user or an unknown field gives a marker text, so a comparison fails with a
    // readable reason.
    if (!user)
        return "<no user>";
    const std::pair<const char*, const std::string*> fields[] = {
        {"username", &user->username},   {"gender", &user->gender}, {"birthday", &user->birthday},
        {"height", &user->height},       {"weight", &user->weight}, {"city", &user->city},
        {"restinghr", &user->restinghr}, {"photo", &user->photo}};
    for (const auto& [name, value] : fields)
        if (field == name)
            return *value;
    return "<no field " + field + ">";
}
