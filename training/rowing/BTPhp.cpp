/*
 * Posts signed forms to the training scripts and turns their replies into changes of BTGlobal. An
 * operation fills an Endpoint and starts Request, which posts the form and passes the body to
 * Answer; Answer picks `done` or `refused` by the reply's state. Record saves take a detour
 * through SaveRecord, which puts them in order around the first record id. Awake has to build the
 * addresses before an operation starts, because an Endpoint only points at them.
 */
#include "training/rowing/BTPhp.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/backend/BackendReply.h"
#include "app/backend/ReplyList.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/text/LogText.h"
#include "engine/text/Utf.h"
#include "engine/web/WebRequest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTargetRecord.h"

namespace rowing {
namespace {

using Json = engine::JsonReply::Json;

// The error text's line: one font size high, each character one font size wide.
constexpr int kHintSize = 35;
// Divides the lowest position at which the line still fits, which lifts it off the bottom edge: on
// a screen 1920 high, (1920 - 35) / 1.15 puts it at about 1639.
constexpr float kHintLift = 1.15f;

std::string ScriptUrl(const std::string& backend, const char* script) {
    return backend + BTPhp::kScriptFolder + script + ".php";
}

// The fields in order, then the session token of the user they name by `userid`.
engine::WebForm SignedForm(std::vector<engine::WebFormField> fields) {
    engine::WebForm form;
    for (engine::WebFormField& field : fields) form.Add(std::move(field.name), std::move(field.value));
    form.Add(SessionToken::kField, SessionToken::Get());
    return form;
}

// A field is read only when the one before it was found, so an empty `data` stands for a missing
// field anywhere in the chain, and the dereferences below are reached only with all three present.
std::optional<BTGlobal::TargetStr> ReadPlan(const engine::JsonReply& reply, const Json& element) {
    std::optional<std::string> id = reply.Text(element, "id");
    std::optional<std::string> title = id ? reply.Text(element, "trainingtitle") : std::nullopt;
    std::optional<std::string> data = title ? reply.Text(element, "trainingdata") : std::nullopt;
    if (!data)
        return std::nullopt;
    return BTGlobal::TargetStr{std::move(*id), std::move(*title), std::move(*data)};
}

// Works as ReadPlan does, with `date` as the last link: one missing field rejects the whole
// element.
std::optional<BTGlobal::TargetRecord> ReadRecord(const engine::JsonReply& reply, const Json& element) {
    std::optional<std::string> id = reply.Text(element, "id");
    std::optional<std::string> title = id ? reply.Text(element, "trainingtitle") : std::nullopt;
    std::optional<std::string> record = title ? reply.Text(element, "trainingrecord") : std::nullopt;
    std::optional<std::string> date = record ? reply.Text(element, "addtime") : std::nullopt;
    if (!date)
        return std::nullopt;
    return BTGlobal::TargetRecord{std::move(*id), std::move(*title), std::move(*record), std::move(*date)};
}

// The reply's list `msg` read whole into `target`; unchanged, with a log line, when it does not read.
template <class Record, class Read>
bool ReadList(const engine::JsonReply& reply, std::vector<Record>& target, Read read) {
    // The elements are gathered in a local vector and moved over at the end, so a bad element
    // halfway through cannot leave `target` partly filled.
    const Json* list = reply.List(reply.root(), "msg");
    std::vector<Record> records;
    if (!list || !ReplyList::Append(
                     *list, records, [&](const Json& element) { return read(reply, element); }, &Record::id,
                     ReplyList::Skip::None)) {
        engine::Log::Warning("rowing",
                             reply.source() + ": the list of the reply does not read; nothing changes");
        return false;
    }
    target = std::move(records);
    return true;
}

// Tells "the user has none" from other refusals; they share the same state, so the text of `msg`
// decides.
bool MsgIsNoData(const engine::JsonReply& reply) {
    return engine::JsonReply::Has(reply.root(), "msg") && reply.Text(reply.root(), "msg") == BTPhp::kNoData;
}

}  // namespace

BTPhp* BTPhp::Require(const std::string& asker) {
    BTPhp* php = Instance.get();
    if (!php)
        engine::Log::Error("rowing", asker + ": the scene has no rowing back-end client");
    return php;
}

void BTPhp::Awake() {
    const std::string backend = AppSettings::Current().BackendAddress();
    getUserTrainingDataUrl = ScriptUrl(backend, "GetUserTrainingData");
    saveUserTrainingDataUrl = ScriptUrl(backend, "SaveUserTrainingData");
    deleteTrainingDataUrl = ScriptUrl(backend, "DeleteTrainingData");
    getUserTrainingRecordUrl = ScriptUrl(backend, "GetUserTrainingRecord");
    saveUserTrainingRecordUrl = ScriptUrl(backend, "SaveUserTrainingRecord");
}

// Done on enabling rather than in Awake, so a client that is switched on again becomes the current
// one.
void BTPhp::OnEnable() {
    Instance.Set(this);
}

void BTPhp::OnDestroy() {
    Instance.Clear(this);
}

// --- The five operations -----------------------------------------------------------------------

void BTPhp::GetUserTrainingData() {
    Endpoint endpoint;
    endpoint.address = &getUserTrainingDataUrl;
    endpoint.showsLoad = true;
    endpoint.form = [] { return SignedForm({{"userid", AppGlobal::userid}}); };
    // The flag goes up only after the list was replaced. When the list does not read, the old
    // plans and the flag stay as they were.
    endpoint.done = [](const engine::JsonReply& reply) {
        if (ReadList(reply, BTGlobal::targetListSelfStr, ReadPlan))
            BTGlobal::isGetSelfData = true;
    };
    // Having no plans is a valid result: the list is emptied and the flag raised so that views
    // redraw, for example when a reload follows the deletion of the last plan. Other refusals keep
    // the old list.
    endpoint.refused = [](const engine::JsonReply& reply) {
        if (!MsgIsNoData(reply))
            return;
        BTGlobal::targetListSelfStr.clear();
        BTGlobal::isGetSelfData = true;
    };
    StartRoutine(Request(std::move(endpoint)));
}

void BTPhp::SaveUserTrainingData() {
    Endpoint endpoint;
    endpoint.address = &saveUserTrainingDataUrl;
    endpoint.form = [] {
        return SignedForm({{"userid", AppGlobal::userid},
                           {"trainingtitle", BTGlobal::trainingTitle},
                           {"trainingdata", BTGlobal::selfTrainingData}});
    };
    // The reload is only started here, so `isSaveSelfData` can be up before the new list has
    // arrived; `isGetSelfData` tells when it has.
    endpoint.done = [this](const engine::JsonReply&) {
        GetUserTrainingData();
        BTGlobal::isSaveSelfData = true;
    };
    StartRoutine(Request(std::move(endpoint)));
}

void BTPhp::DeleteTrainingData() {
    const auto index = static_cast<std::size_t>(BTGlobal::tIndex);
    // The sign is tested on the original value, since the cast turns a negative index into a huge
    // one. Both bounds must hold before the list is accessed below.
    if (BTGlobal::tIndex < 0 || index >= BTGlobal::targetListSelfStr.size()) {
        engine::Log::Warning("rowing", "DeleteTrainingData: there is no self-made plan " +
                                           std::to_string(BTGlobal::tIndex) + "; nothing is deleted");
        return;
    }
    Endpoint endpoint;
    endpoint.address = &deleteTrainingDataUrl;
    endpoint.showsLoad = true;
    // The id is copied now, so a new selection or a reloaded list cannot turn the request to
    // another plan.
    endpoint.form = [id = BTGlobal::targetListSelfStr[index].id] {
        return SignedForm({{"id", id}, {"userid", AppGlobal::userid}});
    };
    // The list is fetched again instead of erasing the entry locally, so it shows what the back
    // end holds.
    endpoint.done = [this](const engine::JsonReply&) { GetUserTrainingData(); };
    StartRoutine(Request(std::move(endpoint)));
}

void BTPhp::GetUserTrainingRecord() {
    Endpoint endpoint;
    endpoint.address = &getUserTrainingRecordUrl;
    endpoint.showsLoad = true;
    endpoint.form = [] {
        return SignedForm({{"userid", AppGlobal::userid},
                           {"start", std::to_string(BTGlobal::startRecord)},
                           {"length", std::to_string(BTGlobal::lengthRecord)}});
    };
    endpoint.done = [](const engine::JsonReply& reply) {
        // The page read replaces the whole of `recordList`; pages are not appended to one another.
        if (ReadList(reply, BTGlobal::recordList, ReadRecord))
            BTGlobal::isGetRecord = true;
    };
    // A page after the first that holds nothing takes its step back; an empty first page says so.
    endpoint.refused = [](const engine::JsonReply&) {
        // Every refusal counts as an empty page here, without a look at `msg`. With a length of
        // 10, a step to start 20 that is refused goes back to 10, which matches the page still in
        // `recordList`.
        if (BTGlobal::startRecord != 0)
            BTGlobal::startRecord -= BTGlobal::lengthRecord;
        else
            BTTargetRecord::noData = true;
    };
    StartRoutine(Request(std::move(endpoint)));
}

void BTPhp::SaveUserTrainingRecord() {
    StartRoutine(SaveRecord());
}

engine::Routine BTPhp::SaveRecord() {
    // Without this wait a second save would also go out with an empty id and could create a second
    // record for the same run.
    if (recordIdPending_)
        co_await engine::WaitWhile([this] { return recordIdPending_; });
    // Decided after the wait, because the save waited for may have filled in the id. The flag is
    // then set before the request is posted, so saves asked for meanwhile see it.
    const bool asksForId = BTGlobal::recordid.empty();
    recordIdPending_ = asksForId;
    Endpoint endpoint;
    endpoint.address = &saveUserTrainingRecordUrl;
    // The text is read when the form is built, so a save that had to wait sends the record as it
    // stands after the wait, not as it was when asked for.
    endpoint.form = [] {
        return SignedForm({{"id", BTGlobal::recordid},
                           {"userid", AppGlobal::userid},
                           {"trainingtitle", BTGlobal::trainingTitle},
                           {"trainingrecord", BTGlobal::trainingrecord}});
    };
    endpoint.done = [](const engine::JsonReply& reply) {
        // An id already present is kept; only a save that finds none takes it from the reply.
        if (!BTGlobal::recordid.empty())
            return;
        if (std::optional<std::string> id = reply.Text(reply.root(), "id"))
            BTGlobal::recordid = std::move(*id);
    };
    co_await StartRoutine(Request(std::move(endpoint)));
    // Reached after a failed request too, so the waiting saves go on; if no id came, the next save
    // asks for one itself.
    if (asksForId)
        recordIdPending_ = false;
}

// --- The request routine and the error text ----------------------------------------------------

engine::Routine BTPhp::Request(Endpoint endpoint) {
    url = *endpoint.address;
    if (endpoint.showsLoad)
        SetLoadShown(true);
    engine::WebRequest request = engine::WebRequest::Post(url, endpoint.form());
    co_await request;
    if (request.isError()) {
        engine::Log::Warning("rowing", request.url() + ": " + request.error());
        // Neither handler runs after a transport failure, so the flags and lists stay as they are.
        // The hint is started but not awaited; otherwise the loading indicator would stay up until
        // the hint had gone.
        StartRoutine(ShowHint(kNetworkError));
    } else {
        mContent = request.text();
        Answer(endpoint, request.url(), mContent);
    }
    if (endpoint.showsLoad)
        SetLoadShown(false);
}

void BTPhp::Answer(const Endpoint& endpoint, const std::string& address, const std::string& body) {
    // Leaves the file name for the log, such as "GetUserTrainingData.php". Without a slash,
    // `rfind` gives npos, npos + 1 wraps to 0 and the whole address is kept.
    const std::string script = address.substr(address.rfind('/') + 1);
    engine::Log::Info("rowing", script + ": " + engine::text::EscapedForLog(body, 1024));
    const std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(body, script);
    // A body that does not parse ends here with no handler called; Request still hides the
    // indicator afterwards.
    if (!reply)
        return;
    if (BackendReply::StateIs(*reply, BackendReply::kDone)) {
        if (endpoint.done)
            endpoint.done(*reply);
    } else if (BackendReply::Refused(*reply)) {
        // The two saves and the deletion set no `refused`, so a refusal of those changes nothing
        // in BTGlobal.
        if (endpoint.refused)
            endpoint.refused(*reply);
    } else {
        engine::Log::Warning("rowing", script + ": the reply has no state \"1\" or \"0\"; nothing changes");
    }
}

void BTPhp::SetLoadShown(bool shown) const {
    if (load)
        load->SetActive(shown);
}

engine::Routine BTPhp::ShowHint(std::string msg) {
    // OnGUI draws whatever `hint` holds, so setting it shows the text and clearing it after the
    // wait removes it.
    hint = std::move(msg);
    co_await engine::WaitForSeconds(hinttime);
    hint.clear();
}

void BTPhp::OnGUI() {
    if (hint.empty())
        return;
    // Counted in UTF-16 units, not bytes, because a Chinese character takes three bytes in UTF-8.
    // The network error has 8 units, so it is 8 × 35 = 280 wide and starts at x = 400 on a screen
    // 1080 wide.
    const int width = static_cast<int>(engine::text::Utf16Length(hint)) * kHintSize;
    const int x = (engine::Screen::width() - width) / 2;
    const float y = static_cast<float>(engine::Screen::height() - kHintSize) / kHintLift;
    engine::GUI::Label(engine::Rect(static_cast<float>(x), y, static_cast<float>(width), kHintSize), hint,
                       guistyle);
}

}  // namespace rowing
