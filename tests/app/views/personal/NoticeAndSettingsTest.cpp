// The notice list (its rows, links and the mark it clears in the hall), the settings view (the
// update panel, the account deletion through its dialog, the floating window closed on the way
// out), the help view's feedback and the about view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "app/views/AboutControl.h"
#include "app/views/HallControl.h"
#include "app/views/HelpControl.h"
#include "app/views/MessageControl.h"
#include "app/views/PersonalButtons.h"
#include "app/views/SettingControl.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "standins/backend/NoticeTables.h"
#include "standins/backend/UserTable.h"
#include "tests/app/views/personal/PersonalTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

class NoticeAndSettingsTest : public PersonalTest {
protected:
    // Returns what the table's Add gives back, which the first test takes as the notice's id and
    // compares with the stored MessageID. Add notices before the step that fetches them: before
    // the start for the hall's check, before opening the list for its rows.
    std::int64_t AddNotice(const std::string& type, const std::string& title, const std::string& link,
                           const std::string& addtime) {
        return backend->database().Transact([&](standins::backend::Connection& connection) {
            return standins::backend::NoticeTable(connection).Add({0, type, title, "内容", link, addtime});
        });
    }
    // The notice rows drawn so far, top first.
    static std::vector<MessageButton*> Rows() {
        // The list is collected afresh on each call, so it can be polled while rows arrive.
        // Children without a MessageButton are skipped. The pointers belong to the scene: use them
        // while the view is open and don't keep them across a restart.
        std::vector<MessageButton*> rows;
        for (engine::Transform* row : MessageControl::Instance->msgParent->transform().children())
            if (auto* button = row->gameObject().GetComponent<MessageButton>())
                rows.push_back(button);
        return rows;
    }
    static void Escape() {
        // The key is held for one step and released for another. Input is shared engine state, so
        // without the release the key would still be down in the steps that follow.
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Step();
    }
};

TEST_F(NoticeAndSettingsTest, ReadingTheNoticesStoresTheNewestAndClearsTheHallsMark) {
    AddNotice("0", "欢迎使用", "", "2024-04-01 09:00:00");
    // The newest notice is the latest both by insertion and by time, and it is expected as the top
    // row. Type "1" is drawn with the huodong sprite, type "0" with xitong.
    const std::int64_t newest =
        AddNotice("1", "挑战赛", "https://example.com/activity", "2024-04-30 18:45:10");
    StartWithLogin(account);
    // No notice was read yet: the hall's check marks the news.
    HallControl& hall = *HallControl::Instance.get();
    EXPECT_TRUE(hall.newMessageSprite->activeSelf());

    ASSERT_TRUE(ClickInView("Content/MessageIcon"));
    EXPECT_EQ(CurrentView(), MessageControl::kTemplate);
    // The rows come from a web request, so the test steps until both are there. The assertion also
    // guards rows[0] and rows[1] below.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return Rows().size() == 2; }));
    // Opening the list is enough to store the newest id, as decimal text, and to clear the hall's
    // mark; no row has been clicked yet.
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::MessageID), std::to_string(newest));
    EXPECT_FALSE(hall.newMessageSprite->activeSelf());
    EXPECT_FALSE(MessageControl::Instance->emptySprite->activeSelf());

    const std::vector<MessageButton*> rows = Rows();
    EXPECT_EQ(rows[0]->titleLabel->text(), "挑战赛");
    EXPECT_EQ(rows[0]->typeSprite->spriteName(), "huodong");
    EXPECT_EQ(rows[0]->timeLabel->text(), "2024-04-30 18:45");
    EXPECT_EQ(rows[1]->typeSprite->spriteName(), "xitong");
    // The second row is placed 420 below a starting height of 530, so it stands at y = 110.
    EXPECT_EQ(rows[1]->transform().localPosition().y, 530.f - 420.f);
    ASSERT_TRUE(Click(*rows[0]));
    // The second notice has an empty link. Its click must still land on the row but open nothing,
    // which is why openedUrls ends with a single address.
    ASSERT_TRUE(Click(*rows[1]));
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://example.com/activity"});

    // Back in the hall; its next start sends the newest id and is told there is nothing new.
    Escape();
    EXPECT_EQ(CurrentView(), "HallView");
    EXPECT_FALSE(hall.newMessageSprite->activeSelf());
    // The first start already made such a request, so the count is taken here and the restart must
    // add exactly one.
    const std::size_t checks = Served("GetMessageState");
    StartWithLogin(account);
    EXPECT_EQ(Served("GetMessageState"), checks + 1);
    // The instance is looked up again because the hall reference was taken before the restart.
    EXPECT_FALSE(HallControl::Instance->newMessageSprite->activeSelf());
}

TEST_F(NoticeAndSettingsTest, WithoutNoticesTheListShowsItsEmptyPicture) {
    OpenPersonalTab();
    OpenEntry("MessageEntry");
    // Lets the outstanding requests finish first; otherwise an empty list might just mean that the
    // answer had not come yet.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(MessageControl::Instance->emptySprite->activeSelf());
    EXPECT_TRUE(Rows().empty());
    // With no notice there is no newest id to store, so the preference keeps its default.
    EXPECT_EQ(AppPrefs::messageID(), AppPrefs::MessageIDDefault);
}

// The last three characters are cut when there are at least three: the full time goes from 19
// characters to 16, "abc" becomes empty, while "ab" is too short and stays whole. The rows are
// built by hand, without the application scene or a request.
TEST_F(NoticeAndSettingsTest, ANoticeTimeLosesItsSecondsOnly) {
    struct Case {
        std::string time;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{
             {"2024-04-30 18:45:10", "2024-04-30 18:45"}, {"abc", ""}, {"ab", "ab"}, {"", ""}}) {
        // Each case gets its own object and label, so no text from the case before can make a
        // check pass.
        engine::GameObject& object = engine::GameObject::Create("Row");
        engine::UILabel& label = object.AddComponent<engine::UILabel>();
        auto& row = object.AddComponent<MessageButton>();
        row.timeLabel = &label;
        // The time is the third argument here, while the stored notice in AddNotice carries it
        // last. All are strings, so the compiler would not notice a swap.
        row.SetMessageInfo("0", "t", c.time, "c", "");
        EXPECT_EQ(label.text(), c.shown) << c.time;
    }
}

TEST_F(NoticeAndSettingsTest, TheAccountDeletionIsAskedForThroughTheDialog) {
    OpenPersonalTab();
    OpenEntry("SettingEntry");
    ASSERT_EQ(CurrentView(), SettingControl::kTemplate);
    ASSERT_TRUE(ClickInView("Content/DeleteAccountRow"));
    EXPECT_EQ(DialogText(), ConstString::IfDeleteAccount());
    // Cancel only closes the dialog.
    ASSERT_TRUE(Click(TipsControl::Instance->dialogCancelButton->gameObject()));
    EXPECT_FALSE(DialogShown());
    // The closed dialog alone would not show that Cancel did nothing; the request count proves
    // that the back end was not asked.
    EXPECT_EQ(Served("UserDeleteAccount"), 0u);

    // Cancel closed the dialog, so the row has to be clicked again to bring up a new one before OK
    // can be pressed.
    ASSERT_TRUE(ClickInView("Content/DeleteAccountRow"));
    ASSERT_TRUE(Click(TipsControl::Instance->dialogOkButton->gameObject()));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(TipText(), ConstString::DeleteSuccess);
    EXPECT_FALSE(LoadingShown());
    const auto requested = backend->database().Transact([&](standins::backend::Connection& connection) {
        return standins::backend::UserTable(connection).DeletionRequested(std::stoll(account.userid));
    });
    // The expected time is a constant, so it relies on the fixture's clock standing at 2024-05-01
    // 08:00:00. Moving that clock in this test would change the value.
    EXPECT_EQ(requested, "2024-05-01 08:00:00");
    // The user stays logged in and the view stays.
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_EQ(CurrentView(), SettingControl::kTemplate);
}

TEST_F(NoticeAndSettingsTest, TheUpdatePanelOpensOnlyAWebAddress) {
    OpenPersonalTab();
    OpenEntry("SettingEntry");
    SettingControl& view = *SettingControl::Instance.get();
    // The stand-in knows no newer version: the check shows nothing.
    ASSERT_TRUE(ClickInView("Content/CheckUpdateRow"));
    EXPECT_FALSE(view.updateObj->activeSelf());
    EXPECT_FALSE(TipShown());

    struct Case {
        std::string url;
        const char* button;
        std::vector<std::string> opened;
    };
    // Later closes the panel and opens nothing, Update now opens an https address, and Update now
    // with a file address closes the panel but opens nothing.
    const std::vector<Case> cases = {
        {"https://example.com/pelmar.apk", "UpdatePanel/Box/LaterButton", {}},
        {"https://example.com/pelmar.apk",
         "UpdatePanel/Box/UpdateNowButton",
         {"https://example.com/pelmar.apk"}},
        {"file:///etc/passwd", "UpdatePanel/Box/UpdateNowButton", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " " + c.button);
        // The fixture gathers opened addresses across the whole test. Without clearing, the file
        // case would still hold the address opened by the case before it.
        openedUrls.clear();
        view.ShowUpdateInfo(c.url);
        EXPECT_TRUE(view.updateObj->activeSelf());
        ASSERT_TRUE(ClickInView(c.button));
        EXPECT_FALSE(view.updateObj->activeSelf());
        EXPECT_EQ(openedUrls, c.opened);
    }
}

// There are two ways out, the back button and the Escape key, and both must stop the window. The
// count adds up over the test, so 1 and then 2 mean exactly one stop for each exit.
TEST_F(NoticeAndSettingsTest, LeavingTheSettingsClosesTheFloatingWindow) {
    OpenPersonalTab();
    OpenEntry("SettingEntry");
    ASSERT_TRUE(ClickInView("Content/TitleBar/BackButton"));
    EXPECT_EQ(CurrentView(), PersonalControl::kTemplate);
    EXPECT_EQ(plugin->record().CountOf("StopFloatData"), 1u);
    OpenEntry("SettingEntry");
    Escape();
    EXPECT_EQ(CurrentView(), PersonalControl::kTemplate);
    EXPECT_EQ(plugin->record().CountOf("StopFloatData"), 2u);
}

TEST_F(NoticeAndSettingsTest, FeedbackIsSentAsTypedAndAnEmptyOneIsRefused) {
    OpenPersonalTab();
    OpenEntry("HelpEntry");
    HelpControl& view = *HelpControl::Instance.get();
    ASSERT_TRUE(ClickInView("Content/FeedbackButton"));
    EXPECT_EQ(TipText(), ConstString::PleaseInputFeedback);
    // Closes the refusal, so that the next tip read is the answer to the second click.
    CloseTip();
    EXPECT_EQ(Served("UserFeedback"), 0u);

    // The escaped bytes at the end form one four-byte UTF-8 character. It must reach the table
    // unchanged, so the stored text is compared byte for byte below.
    Type(view.feedbackInput.get(), "单车阻力调不了\xF0\x9F\x98\xA2");
    ASSERT_TRUE(ClickInView("Content/FeedbackButton"));
    EXPECT_EQ(TipText(), "感谢您的反馈");
    const auto stored = backend->database().Transact([&](standins::backend::Connection& connection) {
        return standins::backend::FeedbackTable(connection).OfUser(std::stoll(account.userid));
    });
    // Asserted and not merely expected, since stored[0] is read next. It also shows that the
    // refused empty feedback left no row.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].content, "单车阻力调不了\xF0\x9F\x98\xA2");
}

TEST_F(NoticeAndSettingsTest, TheAboutViewShowsTheVersionAndTheGroup) {
    OpenPersonalTab();
    OpenEntry("AboutEntry");
    AboutControl& view = *AboutControl::Instance.get();
    EXPECT_EQ(view.verLabel->text(), "v" + engine::Application::version());
    // Checked before the label: if the number were empty, an empty label would match it and the
    // next check would prove nothing.
    EXPECT_FALSE(view.groupNumber.empty());
    EXPECT_EQ(view.groupLabel->text(), view.groupNumber);
    Escape();
    EXPECT_EQ(CurrentView(), PersonalControl::kTemplate);
}

}  // namespace
