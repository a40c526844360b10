// The stand-in's router with the account, WeChat and statistics scripts registered as the server
// registers them, over a database of its own: the input is a script request, "P" or "G" (POST or
// GET), the script path, a line break and a URL-encoded form. A form field "userid" or "token" of
// "@" stands for the one registered user's, so that the scripts behind the session check are
// reached too. Every request must come back as a reply with a state, and as JSON text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "standins/backend/AccountScripts.h"
#include "standins/backend/BackendContext.h"
#include "standins/backend/BackendSchema.h"
#include "standins/backend/RandomText.h"
#include "standins/backend/Router.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/StatisticsScripts.h"
#include "standins/backend/UserTable.h"
#include "standins/backend/WxScripts.h"

namespace {

using namespace standins::backend;

// The process's data folder goes when the fuzzer exits, so that runs leave nothing in the temp folder.
void RemoveAtExit(const std::filesystem::path& folder) {
    static std::filesystem::path made;
    made = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
}

// Lives as long as the process (its threads too): never destroyed.
struct Backend {
    static BackendOptions MakeOptions() {
        BackendOptions options;
        const auto folder =
            std::filesystem::temp_directory_path() / ("pelmar-fuzz-router-" + RandomText::Hex(8));
        std::filesystem::create_directories(folder);
        RemoveAtExit(folder);
        options.database = folder / "backend.db";
        options.photoFolder = folder / "photos";
        options.smsRates = SmsRates::Standard();
        return options;
    }

    Backend()
        : options(MakeOptions()),
          database(options.database, BackendSchema::All()),
          photos(options.photoFolder),
          context(database, photos, options),
          router(context),
          account(context),
          wx(context),
          statistics(context) {
        database.Transact([](Connection& connection) { BackendSchema::Upgrade(connection); });
        account.Register(router);
        wx.Register(router);
        statistics.Register(router);
        database.Transact([&](Connection& connection) {
            UserRecord user;
            user.phone = "13800000001";
            user.username = "fuzz";
            userid = std::to_string(UserTable(connection).Add(user, context.Now()));
        });
        NewSession();
    }

    void NewSession() {
        token = database.Transact([&](Connection& connection) {
            return SessionTokens(connection, &context.sessions()).Issue(std::stoll(userid), context.Now());
        });
    }

    BackendOptions options;
    Database database;
    PhotoStore photos;
    BackendContext context;
    Router router;
    AccountScripts account;
    WxScripts wx;
    StatisticsScripts statistics;
    std::string userid;
    std::string token;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Backend& backend = *new Backend;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty())
        return 0;
    const ScriptKind kind = input.front() == 'G' ? ScriptKind::Get : ScriptKind::Post;
    input.remove_prefix(1);
    const std::size_t end = input.find('\n');
    const std::string_view script = input.substr(0, end);
    const std::string_view body = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

    std::string form(body);
    const auto standIn = [&](const std::string& pair, const std::string& value) {
        for (std::size_t at = form.find(pair); at != std::string::npos; at = form.find(pair, at + 1)) {
            const std::size_t after = at + pair.size();
            if ((at == 0 || form[at - 1] == '&') && (after == form.size() || form[after] == '&'))
                form.replace(after - 1, 1, value);
        }
    };
    standIn("userid=@", backend.userid);
    standIn("token=@", backend.token);
    ScriptRequest request;
    request.form = FormFields::FromUrlEncoded(form);
    request.address = "http://127.0.0.1:8080";
    request.client = "127.0.0.1";
    const ScriptReply reply = backend.router.Dispatch(script, kind, std::move(request));
    if (reply.state().empty() || reply.Text().empty())
        __builtin_trap();
    if (script == "CheckUserLogoff")
        backend.NewSession();  // the user's session may have ended
    return 0;
}
