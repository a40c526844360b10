/*
 * Runs a whole back end inside the test process and brings a new user through it. StartBackend
 * opens a server on a database in the test's data folder; StopBackend and StartBackendAgain take
 * it away and bring it back on the same data. RegisterByPhone walks the client from the code
 * request to the logged-in state, with OutboxCode reading the code from the database in place of a
 * phone. The members work on one shared backend_, which must exist for all but the restart.
 */
#include "tests/app/backend/PhpStandinTest.h"

#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/SmsOutbox.h"
#include "tests/support/http/WebSteps.h"

int PhpStandinTest::StartBackend() {
    options_.database = dataFolder() + "/backend.db";
    options_.appkey = kAppkey;
    options_.workerThreads = 4;
    backend_ = std::make_unique<standins::backend::BackendServer>(options_);
    // Port 0 lets the system pick a free one, which is why the number is returned.
    EXPECT_TRUE(backend_->Start("127.0.0.1", 0));
    return backend_->port();
}

void PhpStandinTest::TearDown() {
    StopBackend();
    PhpTest::TearDown();
}

void PhpStandinTest::StopBackend() {
    // The client's requests are dropped before the server goes, so none is left waiting on it.
    engine::WebTransport::AbortAll();
    backend_.reset();
}

void PhpStandinTest::StartBackendAgain(int port) {
    // The options are unchanged, database path included, so users and sessions stored before are
    // found again.
    backend_ = std::make_unique<standins::backend::BackendServer>(options_);
    ASSERT_TRUE(backend_->Start("127.0.0.1", port));
}

// Gives an empty text when no code is waiting for the number.
std::string PhpStandinTest::OutboxCode(const std::string& phone) {
    return backend_->database()
        .Transact([&](standins::backend::Connection& c) {
            return standins::backend::SmsOutbox(c).PendingCode(phone);
        })
        .value_or("");
}

// The number must be new, since a known one would be logged in without registration. A failed
// ASSERT leaves only this function, not the test.
void PhpStandinTest::RegisterByPhone(const std::string& phone, const std::string& name) {
    auto& login = MakeView<RecordingLogin>("LoginView");
    ASSERT_TRUE(Run(login, php().GetVerificationCode(phone)));
    const std::string code = OutboxCode(phone);
    ASSERT_EQ(code.size(), 6u);
    AppGlobal::phone = phone;
    ViewCalls().clear();
    ASSERT_TRUE(Run(login, php().CheckUserPhoneLogin(code)));
    ASSERT_EQ(ViewCalls(), std::vector<std::string>{"Login.ToRegisterView"});
    ViewCalls().clear();
    AppGlobal::username = name;
    AppGlobal::gender = "2";
    AppGlobal::birthday = "1995-3-4";
    AppGlobal::height = "170";
    AppGlobal::weight = "60";
    AppGlobal::city = "成都";
    auto& registration = MakeView<RecordingRegister>("RegisterView");
    // The code just used for the login serves again here: the check of an unknown number does not
    // use it up.
    ASSERT_TRUE(Run(registration, php().UserRegister(kJpeg, code)));
    engine::Destroy(login.gameObject());
    engine::Destroy(registration.gameObject());
    ASSERT_TRUE(AppGlobal::isLogin) << TipText();
    // The hall that the login opened asks the back end too (its login again with the stored
    // user): those answers are in before the test goes on.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    Step();
}
