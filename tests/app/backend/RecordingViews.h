/*
 * Lets a test see which view calls the back-end client makes, without any real view. A recording
 * view enters itself in its interface's slot when it awakes and leaves it when destroyed, so
 * creating the component is enough to receive calls. The client fills the lists a view inherits
 * from its interface and then calls a method, which adds one line of text to the shared list.
 * Tests compare those lines exactly, so a changed format breaks their expectations. Arguments
 * stand in parentheses, and list sizes follow a colon.
 */
#pragma once
// Recording stand-ins for the views the back-end client reports to. Each holds its slot while it
// lives, like the real view, and writes every call it receives into one shared list.

#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "app/backend/CommunityViews.h"
#include "engine/core/Component.h"

// Every call any recording view received, as "View.Method" or "View.Method(argument)".
inline std::vector<std::string>& ViewCalls() {
    // A static local of an inline function is one object for the whole program, so all test
    // sources share this list. It outlives a single test: PhpTest::SetUp empties it, and tests
    // that loop over cases empty it between them.
    static std::vector<std::string> calls;
    return calls;
}

// The slot is a template argument, so each view type is tied at compile time to the one slot its
// interface is looked up through. A view derives from both the engine component and the interface,
// which lets one object be created in the scene and be called by the client.
template <class Interface, engine::InstanceSlot<Interface>& slot>
class RecordingView : public engine::Component, public Interface {
protected:
    // Registration hangs on the component's life cycle: a view that was never made, or is already
    // destroyed, is not in the slot and records nothing.
    void Awake() override { slot.Set(this); }
    void OnDestroy() override { slot.Clear(this); }
    static void Record(const std::string& call) { ViewCalls().push_back(call); }
};

class RecordingLogin : public RecordingView<AccountViews::Login, AccountViews::login> {
public:
    // The view's name is part of the text because other views have methods of the same name; the
    // register view has a ResetCodeButton as well.
    void ResetCodeButton() override { Record("Login.ResetCodeButton"); }
    void ToRegisterView() override { Record("Login.ToRegisterView"); }
    void ShowWXLoginView() override { Record("Login.ShowWXLoginView"); }
};

class RecordingRegister : public RecordingView<AccountViews::Register, AccountViews::registration> {
public:
    void ResetCodeButton() override { Record("Register.ResetCodeButton"); }
};

class RecordingSetting : public RecordingView<AccountViews::Setting, AccountViews::setting> {
public:
    // The argument is written as it came, so an empty url gives "Setting.ShowUpdateInfo()".
    void ShowUpdateInfo(const std::string& url) override { Record("Setting.ShowUpdateInfo(" + url + ")"); }
};

class RecordingUserinfo : public RecordingView<AccountViews::Userinfo, AccountViews::userinfo> {
public:
    // The answer EditsHead gives, set by the test. The question itself is not recorded, so it does
    // not appear among the expected calls.
    bool editsHead = false;
    [[nodiscard]] bool EditsHead() const override { return editsHead; }
};

class RecordingUpdateUserinfo
    : public RecordingView<AccountViews::UpdateUserinfo, AccountViews::updateUserinfo> {
public:
    void SaveSuccess() override { Record("UpdateUserinfo.SaveSuccess"); }
};

class RecordingHall : public RecordingView<AccountViews::Hall, AccountViews::hall> {
public:
    void SaveRestingHRSuccess() override { Record("Hall.SaveRestingHRSuccess"); }
    void ShowNewMessageTips(bool active) override {
        // The flag follows a colon as a word, for example "Hall.ShowNewMessageTips:true", so a
        // call that switches the mark off can be told from no call at all.
        Record(std::string("Hall.ShowNewMessageTips:") + (active ? "true" : "false"));
    }
};

class RecordingPersonal : public RecordingView<AccountViews::Personal, AccountViews::personal> {
public:
    void SetSportsAndHealthData(const std::string& total, const std::string& week, const std::string& weight,
                                const std::string& advert) override {
        // The four texts are joined by commas without quoting, and an empty one leaves its place
        // blank: totals 123.45, 12 and 60 with no advert give "(123.45,12,60,)".
        Record("Personal.SetSportsAndHealthData(" + total + "," + week + "," + weight + "," + advert + ")");
    }
};

class RecordingMessage : public RecordingView<AccountViews::Message, AccountViews::message> {
public:
    // Records the size the inherited list has at the moment of the call, so rows added afterwards
    // do not count. Two notices give "Message.ShowMessage:2", and an empty list still gives a
    // line, ending in 0.
    void ShowMessage() override { Record("Message.ShowMessage:" + std::to_string(msglist.size())); }
};

// --- The community views --------------------------------------------------------------------

class RecordingSocialCircle
    : public RecordingView<CommunityViews::SocialCircle, CommunityViews::socialCircle> {
public:
    void ShowCircleList() override {
        Record("SocialCircle.ShowCircleList:" + std::to_string(circlelist.size()));
    }
    void UpdateCircleLikes(const std::string& id, const std::string& likes) override {
        // Both the id and the new count are kept, so a test notices an update that goes to the
        // wrong entry as well as a wrong number.
        Record("SocialCircle.UpdateCircleLikes(" + id + "," + likes + ")");
    }
    void DeleteCircleObj(const std::string& id) override {
        Record("SocialCircle.DeleteCircleObj(" + id + ")");
    }
    void SetArticles() override { Record("SocialCircle.SetArticles:" + std::to_string(articlelist.size())); }
    void UpdateArticleLikes(const std::string& articleid, const std::string& likes) override {
        Record("SocialCircle.UpdateArticleLikes(" + articleid + "," + likes + ")");
    }
    void ShowGroupEmpty() override { Record("SocialCircle.ShowGroupEmpty"); }
    void ShowGroupList() override {
        // Ends in ":0" for an empty list, which differs from the separate ShowGroupEmpty call
        // above.
        Record("SocialCircle.ShowGroupList:" + std::to_string(grouplist.size()));
    }
    void ResetGroupInfo(const std::string& name) override {
        Record("SocialCircle.ResetGroupInfo(" + name + ")");
    }
    void JudgeRefreshGroup() override { Record("SocialCircle.JudgeRefreshGroup"); }
};

class RecordingCircleDetail
    : public RecordingView<CommunityViews::CircleDetail, CommunityViews::circleDetail> {
public:
    void SendSuccess() override { Record("CircleDetail.SendSuccess"); }
    void ShowCommentList() override {
        Record("CircleDetail.ShowCommentList:" + std::to_string(commentlist.size()));
    }
};

class RecordingNewCircle : public RecordingView<CommunityViews::NewCircle, CommunityViews::newCircle> {
public:
    void ReleaseSuccess() override { Record("NewCircle.ReleaseSuccess"); }
};

class RecordingGroupDetail : public RecordingView<CommunityViews::GroupDetail, CommunityViews::groupDetail> {
public:
    void ShowGroupDetail(const std::string& ownerid) override {
        // Combines both forms: the owner's id in parentheses, then the number of users, so owner 7
        // with three users reads "GroupDetail.ShowGroupDetail(7):3".
        Record("GroupDetail.ShowGroupDetail(" + ownerid + "):" + std::to_string(userlist.size()));
    }
    void QuitSuccess() override { Record("GroupDetail.QuitSuccess"); }
};

class RecordingGroupMessage
    : public RecordingView<CommunityViews::GroupMessage, CommunityViews::groupMessage> {
public:
    void SendSuccess() override { Record("GroupMessage.SendSuccess"); }
    void ShowCommentList() override {
        Record("GroupMessage.ShowCommentList:" + std::to_string(messagelist.size()));
    }
};

class RecordingNewGroup : public RecordingView<CommunityViews::NewGroup, CommunityViews::newGroup> {
public:
    void ShowUserList() override { Record("NewGroup.ShowUserList:" + std::to_string(userlist.size())); }
    void CreateSuccess() override { Record("NewGroup.CreateSuccess"); }
};

class RecordingUpdateGroup : public RecordingView<CommunityViews::UpdateGroup, CommunityViews::updateGroup> {
public:
    void SaveSuccess() override { Record("UpdateGroup.SaveSuccess"); }
};

class RecordingStatistics : public RecordingView<CommunityViews::Statistics, CommunityViews::statistics> {
public:
    void SetStatisticsView() override {
        // The sizes come in the fixed order rowing, bicycle, treadmill, ski. Two rowing records
        // and one of each other machine read "2,1,1,1"; keep the order, since expectations tell
        // the machines apart by position alone.
        Record("Statistics.SetStatisticsView:" + std::to_string(rowinglist.size()) + "," +
               std::to_string(bicyclelist.size()) + "," + std::to_string(treadmilllist.size()) + "," +
               std::to_string(skilist.size()));
    }
};

class RecordingRank : public RecordingView<CommunityViews::Rank, CommunityViews::rank> {
public:
    void ShowRankPersonal(const std::string& myrank, const std::string& myvalue) override {
        // The own rank and value come first, then the number of rows. With no own rank the first
        // place stays blank, as in "(,0):2".
        Record("Rank.ShowRankPersonal(" + myrank + "," + myvalue + "):" + std::to_string(ranklist.size()));
    }
};

class RecordingShop : public RecordingView<CommunityViews::Shop, CommunityViews::shop> {
public:
    void SetBanner() override { Record("Shop.SetBanner:" + std::to_string(bannerlist.size())); }
    void SetGoods() override { Record("Shop.SetGoods:" + std::to_string(goodslist.size())); }
};

class RecordingAccount : public RecordingView<CommunityViews::Account, CommunityViews::account> {
public:
    void SetAccountInfo(const std::string& current, const std::string& total,
                        const std::string& today) override {
        Record("Account.SetAccountInfo(" + current + "," + total + "," + today + ")");
    }
};

class RecordingWithdraw : public RecordingView<CommunityViews::Withdraw, CommunityViews::withdraw> {
public:
    void RefreshAccount(std::int64_t cents) override {
        // The amount is a whole number of cents and is written without a decimal point, so 1250
        // appears as "1250".
        Record("Withdraw.RefreshAccount(" + std::to_string(cents) + ")");
    }
};

class RecordingIncomeRecord
    : public RecordingView<CommunityViews::IncomeRecord, CommunityViews::incomeRecord> {
public:
    // The withdraw record view has a method of the same name; only the prefix tells the two apart
    // in the shared list.
    void ShowRecord() override { Record("IncomeRecord.ShowRecord:" + std::to_string(recordlist.size())); }
};

class RecordingWithdrawRecord
    : public RecordingView<CommunityViews::WithdrawRecord, CommunityViews::withdrawRecord> {
public:
    void ShowRecord() override { Record("WithdrawRecord.ShowRecord:" + std::to_string(recordlist.size())); }
};
