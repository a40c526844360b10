/*
 * Sends back-end requests through one shared routine: Request() finds the endpoint's script,
 * builds the form, waits for the transfer and passes the outcome to HandleFailure() or
 * HandleReply(). An operation describes itself as a PhpEndpoint and comes in through Send(). The
 * client may die during the wait or inside a reply handler, so Request() asks its handle again
 * after both. The statistics outbox hangs on the same path: an upload is kept just before the
 * wait, and a later request that gets an answer sends the idle ones again.
 */
#include "app/backend/AppPhp.h"

#include <algorithm>

#include "app/backend/AppUrl.h"
#include "app/backend/BackendReply.h"
#include "app/backend/PhpEndpoint.h"
#include "app/backend/PhpShell.h"
#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/text/Emoji.h"
#include "engine/text/LogText.h"
#include "engine/web/JsonReply.h"

namespace {

// Of a reply's text, the log gets this many bytes, escaped.
constexpr std::size_t kLoggedReplyBytes = 1024;

// Compares pointers, not text: an endpoint must hold the address of the AppUrl string itself,
// since a copy with the same text is not found.
const AppUrl::Script* ScriptAt(const std::string* address) {
    const auto& scripts = AppUrl::Scripts();
    const auto found = std::find_if(scripts.begin(), scripts.end(),
                                    [&](const AppUrl::Script& s) { return s.address == address; });
    return found == scripts.end() ? nullptr : &*found;
}

bool HasField(const engine::WebForm& form, std::string_view name) {
    return std::any_of(form.fields().begin(), form.fields().end(),
                       [&](const engine::WebFormField& field) { return field.name == name; });
}

// The form of a POST as the endpoint builds it now, with the session token of the user it names.
engine::WebForm BuildForm(const PhpEndpoint& endpoint) {
    engine::WebForm form = endpoint.form ? endpoint.form() : engine::WebForm();
    // The phone-code form has no `userid` and gets no token; the stored-id login has one and gets
    // it here. The log-off adds the token itself, because it deletes the stored one while building
    // its form, so it must not be read again here.
    if (HasField(form, "userid") && !HasField(form, SessionToken::kField))
        form.Add(SessionToken::kField, SessionToken::Get());
    return form;
}

// Step 2 of a request that failed in transport or with an HTTP error status.
void HandleFailure(const PhpEndpoint& endpoint, const std::string& source, const std::string& error) {
    // An endpoint's own prefix replaces the separator too: "error:" is followed directly by the
    // error text, while the default is the script's path and ": ".
    const std::string prefix = endpoint.failureLogPrefix.empty() ? source + ": " : endpoint.failureLogPrefix;
    // The error may quote the server's status line.
    engine::Log::Warning("backend", prefix + engine::text::EscapedForLog(error, kLoggedReplyBytes));
    if (endpoint.failure == PhpFailure::Tip)
        PhpShell::Tip(ConstString::serverErrorMsg);
}

// Steps 3 to 6 of a request that got an answer: log, parse, the refusal class, the endpoint's reply.
void HandleReply(const PhpEndpoint& endpoint, const std::string& source, const std::string& body) {
    if (endpoint.logReply)
        engine::Log::Info("backend", source + ": " + engine::text::EscapedForLog(body, kLoggedReplyBytes));
    else
        engine::Log::Info("backend",
                          source + ": reply received (its text carries a credential and is not logged)");
    const std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(body, source);
    // A body that does not parse, or has no state, ends here without calling the endpoint's reply.
    // Request() still counts it as an answer.
    if (!reply)
        return;
    if (!BackendReply::HasState(*reply))
        return;
    // With `Own` the refusal goes on to the endpoint's reply, which must test Refused() itself.
    // With the other classes the reply sees no refusal, but it may still see states other than
    // "1".
    if (BackendReply::Refused(*reply) && endpoint.refusal != PhpRefusal::Own) {
        switch (endpoint.refusal) {
            case PhpRefusal::Tip:
                PhpShell::TipMsg(*reply);
                break;
            case PhpRefusal::Hide:
                PhpShell::HideLoading();
                break;
            case PhpRefusal::Silent:
            case PhpRefusal::Own:
                break;
        }
        return;
    }
    if (endpoint.reply)
        endpoint.reply(*reply);
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

AppPhp* AppPhp::Require(const std::string& asker) {
    AppPhp* php = Instance.get();
    if (!php)
        engine::Log::Error("backend", asker + ": no back-end client");
    return php;
}

void AppPhp::RegisterTemplate() {
    engine::Templates::Register(kObjectName, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(kObjectName, parent);
        object.AddComponent<AppPhp>();
        return object;
    });
}

// These names must match the strings that GetAppVersion() and GetWXSDK_TicketUrl() pass to
// StartRoutine().
void AppPhp::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("IEGetAppVersion", &AppPhp::IEGetAppVersion);
    table.Add("IEGetWXSDK_TicketUrl", &AppPhp::IEGetWXSDK_TicketUrl);
}

void AppPhp::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // A second client leaves here: it takes no slot, opens no outbox and sets no hook. Start() and
    // OnDestroy() compare with Instance for the same reason.
    if (Instance)
        return;
    Instance.Set(this);
    AppUrl::Fill();
    outbox_.Open(StatisticsOutbox::DefaultPath());
    // The controller starts the log-off right away, so the form still reads the user it names.
    AppControl::hooks.checkUserLogoff = [](const std::string&) {
        // Looked up at the call instead of capturing `this`, so a call without a client yields an
        // empty routine.
        AppPhp* php = Instance.get();
        return php ? php->CheckUserLogoff() : engine::Routine();
    };
}

void AppPhp::Start() {
    if (Instance.get() == this)
        ResendStatistics();
}

void AppPhp::Update() {
    // Uploads whose sender died before the answer are settled here.
    outbox_.Settle();
}

void AppPhp::OnDestroy() {
    // A second client that goes away must not remove the hook of the one in use.
    if (Instance.get() == this)
        AppControl::hooks.checkUserLogoff = nullptr;
    Instance.Clear(this);
}

void AppPhp::OnApplicationQuit() {
    // With no user id there is no session to report. Nothing here waits for the answer.
    if (!AppGlobal::userid.empty())
        StartRoutine(LogoffRequest(/*keepSession=*/true));
}

std::string AppPhp::FilterEmoji(std::string_view text) {
    return engine::text::FilterEmoji(text);
}

void AppPhp::AddPhoto(engine::WebForm& form, const Photo& photo) {
    if (!photo.empty())
        form.AddFile("file", AppGlobal::phone + ".jpg", "application/octet-stream", photo);
}

std::function<engine::WebForm()> AppPhp::UserForm(std::vector<engine::WebFormField> fields) {
    // `fields` are fixed now, but the user id is read when the request starts. Its presence also
    // makes BuildForm() add the session token.
    return [fields = std::move(fields)] {
        engine::WebForm form;
        form.Add("userid", AppGlobal::userid);
        for (const engine::WebFormField& field : fields) form.Add(field.name, field.value);
        return form;
    };
}

// --- The life of one request -------------------------------------------------------------------

engine::Routine AppPhp::Request(engine::Ref<AppPhp> client, PhpEndpoint endpoint) {
    // `endpoint` is taken by value so that its callbacks live in the routine's frame through the
    // wait.
    const AppUrl::Script* script = ScriptAt(endpoint.address);
    if (!script) {
        engine::Log::Error("backend", "AppPhp: a request names no script of the table");
        co_return;
    }
    const std::string source = script->path;
    engine::WebForm form;
    if (script->kind != AppUrl::Kind::Get)
        form = BuildForm(endpoint);
    engine::WebRequest request = script->kind == AppUrl::Kind::Get
                                     ? engine::WebRequest::Get(*endpoint.address)
                                     : engine::WebRequest::Post(*endpoint.address, form);
    // Runs before the wait, because code after it is never reached when the caller's component
    // dies. The form is complete by now, token included; for a Get it is empty.
    if (endpoint.sending)
        endpoint.sending(form, request);
    co_await request;

    AppPhp* php = client.get();
    // The routine runs on the caller's component and can outlive the client; the result is then
    // dropped without calling a handler.
    if (!php)
        co_return;
    // A failed request returns before Answered(), so kept uploads are not sent again while the
    // network is down.
    if (request.isError()) {
        php->mContent = request.error();
        HandleFailure(endpoint, source, request.error());
        co_return;
    }
    php->mContent = request.text();
    HandleReply(endpoint, source, request.text());
    // The reply handler may have destroyed the client, so `php` is not used again. Refused and
    // unreadable answers count too, as they show that the network works.
    if (AppPhp* answered = client.get())
        answered->Answered();
}

engine::Routine AppPhp::Send(PhpEndpoint endpoint) {
    return Request(this, std::move(endpoint));
}

// --- Statistics outbox -------------------------------------------------------------------------

void AppPhp::Answered() {
    // A resent upload is a request as well, so its own answer leads here again.
    if (outbox_.size() > 0)
        ResendStatistics();
}

void AppPhp::ResendStatistics() {
    outbox_.Settle();
    // A list of its own, because the requests started below call Keep() on the outbox while the
    // loop runs.
    const std::vector<StatisticsOutbox::Upload> idle = outbox_.Idle(AppGlobal::userid, SessionToken::Get());
    if (idle.empty())
        return;
    engine::Log::Info("backend",
                      "AppPhp: sending " + std::to_string(idle.size()) + " kept statistics upload(s) again");
    // Each form gets the token of the session it goes out in.
    for (const StatisticsOutbox::Upload& upload : idle) {
        StartRoutine(StatisticsRequest([fields = upload.fields] {
            engine::WebForm form;
            for (const engine::WebFormField& field : fields) form.Add(field.name, field.value);
            return form;
        }));
    }
}

engine::Routine AppPhp::StatisticsRequest(std::function<engine::WebForm()> form) {
    PhpEndpoint endpoint;
    endpoint.address = &AppUrl::saveStatisticsUrl;
    endpoint.form = std::move(form);
    // The user did not ask for this upload directly, so neither a refusal nor a failure shows a
    // message.
    endpoint.refusal = PhpRefusal::Silent;
    endpoint.failure = PhpFailure::LogOnly;
    // Kept before it leaves, so that neither a failure nor the end of its sender loses it.
    endpoint.sending = [client = engine::Ref<AppPhp>(this)](const engine::WebForm& sent,
                                                            const engine::WebRequest& request) {
        AppPhp* php = client.get();
        if (!php)
            return;
        const auto& fields = sent.fields();
        const auto field = [&](std::string_view name) {
            const auto found = std::find_if(fields.begin(), fields.end(),
                                            [&](const engine::WebFormField& f) { return f.name == name; });
            return found == fields.end() ? std::string() : found->value;
        };
        const std::string id = field(StatisticsOutbox::kUploadIdField);
        // Keep() comes before Watch(), so that the id is already in the outbox when the request is
        // tied to it.
        php->outbox_.Keep({id, fields, {}});
        php->outbox_.Watch(id, request, field(SessionToken::kField));
    };
    return Send(std::move(endpoint));
}
