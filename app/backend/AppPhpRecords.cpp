// AppPhp: the ranking, the personal totals, the statistics list, the notices and the feedback.

#include <optional>
#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/BackendReply.h"
#include "app/backend/CommunityViews.h"
#include "app/backend/PhpEndpoint.h"
#include "app/backend/PhpShell.h"
#include "app/backend/ReplyList.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/web/JsonReply.h"

namespace {

using engine::JsonReply;
using Json = JsonReply::Json;
using Null = JsonReply::Null;

// Reads one row of the ranking. The value is taken from `totaldistance` and kept as text, so the
// rows are shown in the back end's order and not sorted here.
std::optional<AppGlobal::RankPersonal> ReadRankRow(const JsonReply& reply, const Json& element) {
    const auto username = reply.Text(element, "username");
    const auto headurl = reply.Text(element, "headurl");
    const auto gender = reply.Text(element, "gender");
    const auto value = reply.Text(element, "totaldistance");
    if (!username || !headurl || !gender || !value)
        return std::nullopt;
    return AppGlobal::RankPersonal{*username, *headurl, *gender, *value};
}

// The ranking is replaced as a whole, unlike the posts and comments, which grow page by page. The
// view is told to draw only after the rows and the user's own place have both been read.
void TakeRanking(const JsonReply& reply) {
    CommunityViews::Rank* view = CommunityViews::rank.get();
    if (!view)
        return;
    // Cleared before the reply is examined, so rows of another machine or period never mix with
    // the new ones. An unreadable reply therefore leaves the list empty and not drawn.
    view->ranklist.clear();
    const Json* msg = reply.Object(reply.root(), "msg");
    const Json* list = msg ? reply.List(*msg, "list", Null::ReadsAsDefault) : nullptr;
    if (!list)
        return;
    // No id is passed for a duplicate test. The rows carry none, and the list was just emptied.
    const bool whole = ReplyList::Append(*list, view->ranklist,
                                         [&](const Json& element) { return ReadRankRow(reply, element); });
    if (!whole)
        return;
    // These values stand when the reply has no `myrank`: no rank text and a value of "0". The
    // ranking of the others is then still shown.
    std::string myrank;
    std::string myvalue = "0";
    if (JsonReply::Has(*msg, "myrank")) {
        const Json* own = reply.Object(*msg, "myrank");
        const auto rank = own ? reply.Text(*own, "rank") : std::nullopt;
        const auto value = own ? reply.Text(*own, "totaldistance") : std::nullopt;
        // A `myrank` that is present but cannot be read is treated as a bad reply, not as a
        // missing rank, so the defaults above are not shown in its place.
        if (!rank || !value)
            return;
        myrank = *rank;
        myvalue = *value;
    }
    // Reached only when everything was read. Each return above skips both the hiding and the
    // drawing.
    PhpShell::HideLoading();
    view->ShowRankPersonal(myrank, myvalue);
}

void TakePersonalTotals(const JsonReply& reply) {
    // Null means there are no totals to show. It is sorted out first, so that `msg` is read as an
    // object only when it holds something.
    if (JsonReply::IsNull(reply.root(), "msg"))
        return;
    const Json* msg = reply.Object(reply.root(), "msg");
    if (!msg)
        return;
    const auto total = reply.Text(*msg, "totalcalorie");
    const auto week = reply.Text(*msg, "weekcalorie");
    const auto weight = reply.Text(*msg, "weight");
    const auto advert = reply.Text(*msg, "adverturl");
    // All four values are handed over in one call, so one unreadable value keeps the other three
    // from being shown as well.
    if (!total || !week || !weight || !advert)
        return;
    // The view is looked up last, since the reading does not depend on it.
    if (AccountViews::Personal* view = AccountViews::personal.get())
        view->SetSportsAndHealthData(*total, *week, *weight, *advert);
}

// One uploaded workout; the distance in the kilometres of the upload.
std::optional<KelvoGlobal::Statistics> ReadWorkout(const JsonReply& reply, const Json& element) {
    // Numbers are read as numbers here, unlike in the ranking, because Statistics stores them as
    // such.
    const auto distance = reply.Float(element, "distance");
    const auto calorie = reply.Float(element, "calorie");
    const auto seconds = reply.Int(element, "sportstime");
    const auto addtime = reply.Text(element, "addtime");
    const auto speed = reply.Float(element, "speed");
    const auto count = reply.Int(element, "count");
    if (!distance || !calorie || !seconds || !addtime || !speed || !count)
        return std::nullopt;
    KelvoGlobal::Statistics record;
    record.Speed = *speed;
    // The same field has two units: here it holds kilometres, while SaveStatistics multiplies
    // playerStatistics.Distance by 0.001 before the upload. A workout held there as 5250 comes
    // back as 5.25, so the two must not be mixed in one calculation.
    record.Distance = *distance;
    record.Calories = *calorie;
    record.Second = static_cast<float>(*seconds);
    // The reply's power is not read, so the field is set to a fixed 0.
    record.Power = 0;
    record.Count = *count;
    record.addtime = *addtime;
    return record;
}

// The list a workout of that machine name goes to; none for a name the views do not show.
std::vector<KelvoGlobal::Statistics>* ListOf(CommunityViews::Statistics& view,
                                             const std::string& devicetype) {
    // The comparison is exact, including upper and lower case. The pointer returned leads into the
    // view itself, so what is pushed through it lands in the view's list and it must not outlive
    // the view.
    if (devicetype == "Rowing")
        return &view.rowinglist;
    if (devicetype == "Bicycle")
        return &view.bicyclelist;
    if (devicetype == "Treadmill")
        return &view.treadmilllist;
    if (devicetype == "SkiMachine")
        return &view.skilist;
    // An upload named "Unknown", which DeviceTypeText gives for other codes, ends up here, and
    // TakeStatistics passes over it.
    return nullptr;
}

void TakeStatistics(const JsonReply& reply) {
    CommunityViews::Statistics* view = CommunityViews::statistics.get();
    if (!view)
        return;
    // Has to come before the loop, which only appends and does not test for workouts already
    // listed.
    view->InitList();
    const Json* list = reply.List(reply.root(), "msg", Null::ReadsAsDefault);
    if (!list)
        return;
    for (const Json& element : *list) {
        const std::optional<KelvoGlobal::Statistics> record = ReadWorkout(reply, element);
        // The machine name is read only if the workout was, so a name that is present also proves
        // that `record` holds a value.
        const auto devicetype = record ? reply.Text(element, "devicetype") : std::nullopt;
        // An unreadable element ends the whole handler without drawing, although the workouts
        // before it are already in their lists. A readable name without a list is different: only
        // that one workout is skipped.
        if (!devicetype)
            return;
        if (std::vector<KelvoGlobal::Statistics>* target = ListOf(*view, *devicetype))
            target->push_back(*record);
    }
    // A null `msg` also gets here, as a list without elements, so a user without workouts sees the
    // empty statistics and not the loading display.
    PhpShell::HideLoading();
    view->SetStatisticsView();
}

// Only the link may be null, since a notice need not lead anywhere.
std::optional<AccountViews::Message::MessageInfo> ReadNotice(const JsonReply& reply, const Json& element) {
    const auto id = reply.Text(element, "id");
    const auto type = reply.Text(element, "type");
    const auto title = reply.Text(element, "title");
    const auto content = reply.Text(element, "content");
    const auto linkurl = reply.Text(element, "linkurl", Null::ReadsAsDefault);
    const auto addtime = reply.Text(element, "addtime");
    if (!id || !type || !title || !content || !linkurl || !addtime)
        return std::nullopt;
    // The struct takes addtime before content and linkurl, which is not the order of the reads
    // above.
    return AccountViews::Message::MessageInfo{*id, *type, *title, *addtime, *content, *linkurl};
}

void TakeNotices(const JsonReply& reply) {
    AccountViews::Message* view = AccountViews::message.get();
    if (!view)
        return;
    // On a refusal the view still draws, with whatever msglist already holds, so that the screen
    // is not left waiting.
    if (BackendReply::Refused(reply)) {
        view->ShowMessage();
        return;
    }
    const Json* list = reply.List(reply.root(), "msg");
    if (!list)
        return;
    // Notices are appended without a duplicate test, so taking the same reply twice into one view
    // would list them twice.
    const bool whole = ReplyList::Append(*list, view->msglist,
                                         [&](const Json& element) { return ReadNotice(reply, element); });
    if (whole)
        view->ShowMessage();
}

}  // namespace

// The row count is fixed at 100 and there is no start position, so the ranking is fetched in one
// request and TakeRanking can replace the list.
engine::Routine AppPhp::GetRankPersonal(std::string devicetype, std::string datetype) {
    return Send({
        .address = &AppUrl::getRankPersonalUrl,
        .form = UserForm(
            {{"count", "100"}, {"devicetype", std::move(devicetype)}, {"datetype", std::move(datetype)}}),
        .refusal = PhpRefusal::Hide,
        .reply = &TakeRanking,
    });
}

engine::Routine AppPhp::GetPersonalInfo() {
    return Send({
        .address = &AppUrl::getPersonlaInfoUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Hide,
        .reply = &TakePersonalTotals,
    });
}

engine::Routine AppPhp::GetUserStatistics() {
    return Send({
        .address = &AppUrl::getUserStatisticsUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Hide,
        .reply = &TakeStatistics,
    });
}

engine::Routine AppPhp::GetMessageState(std::string msgid) {
    // The form carries only the message id, so it is built directly and not with UserForm.
    return Send({
        .address = &AppUrl::getMessageStateUrl,
        .form = [msgid] { return engine::WebForm().Add("msgid", msgid); },
        .refusal = PhpRefusal::Silent,
        .failure = PhpFailure::LogOnly,
        .reply =
            [](const JsonReply&) {
                // The content of the reply is not looked at: its arrival here is enough to turn
                // the hint on. Nothing in this method turns it off.
                if (AccountViews::Hall* hall = AccountViews::hall.get())
                    hall->ShowNewMessageTips(true);
            },
    });
}

// No refusal policy is set, because TakeNotices tests for a refusal itself and draws in that case
// too.
engine::Routine AppPhp::GetMessageInfo() {
    return Send({.address = &AppUrl::getMessageInfoUrl, .reply = &TakeNotices});
}

engine::Routine AppPhp::Feedback(std::string content) {
    // Sent as typed: the back end keeps the user's report whole. The reply's message is the tip
    // whether the report was taken or not.
    return Send({
        .address = &AppUrl::feedbackUrl,
        .form = UserForm({{"content", std::move(content)}}),
        .reply = [](const JsonReply& reply) { PhpShell::TipMsg(reply); },
    });
}
