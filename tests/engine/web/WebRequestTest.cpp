/*
 * Sends web requests to an HTTP server inside the test process and compares what arrives there
 * with what the request reports. Most tests script a reply for a path, build a request and pass it
 * to Complete, which sends it and steps frames until it is done; status, error and body are read
 * after that. Other tests let a routine on a component await the request, so the code after the
 * await runs from the frame loop. Timeouts and running transfers belong to the transport that the
 * requests share, and Loop::Reset restores the first and ends the second.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/web/WebTransport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

// What a routine saw when its request was done; shared so that it outlives the component.
struct Seen {
    std::vector<std::string> order;  // tags in the order the routines resumed
    // One test compares this with its own thread, the one that steps the frames.
    std::thread::id thread;
};

class Asker : public Component {
public:
    // The parameters are taken by value so that they live in the coroutine's frame across the
    // wait; references to the caller's temporaries would dangle once the start call returns.
    // Awaiting the request also sends it, so no Send call is needed.
    Routine Ask(WebRequest request, std::shared_ptr<Seen> seen, std::string tag) {
        co_await request;
        seen->order.push_back(tag);
        seen->thread = std::this_thread::get_id();
    }
};

class WebRequestTest : public EngineTest {
protected:
    // Sends the request and steps frames until it is done.
    static void Complete(WebRequest& request) {
        request.Send();
        // A failed ASSERT leaves only this helper, so a request that never finishes is recorded
        // with its address while the calling test goes on to its own checks.
        ASSERT_TRUE(StepWebUntil([&] { return request.done(); })) << request.url();
    }

    // A function that returns a value cannot use ASSERT, so a wrong count is only recorded. With
    // no request at all an empty record comes back, because front() on an empty vector is
    // undefined.
    RecordedRequest OnlyRequest() const {
        const auto all = server.requests();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? RecordedRequest{} : all.front();
    }

    // The fixture is built anew for each test, so scripted replies and recorded requests start
    // empty and counts can be compared exactly.
    TestHttpServer server;
};

TEST_F(WebRequestTest, UrlEncodedPostArrivesByteForByte) {
    server.Answer("/PelmarSports/php/SaveStatistics.php", {200, R"({"state":"1"})"});
    WebForm form;
    form.Add("userid", "42").Add("sportevent", "自由训练").Add("distance", "2.500").Add("note", "a&b=c d+e");
    WebRequest request = WebRequest::Post(server.Url("/PelmarSports/php/SaveStatistics.php"), form);
    Complete(request);

    EXPECT_FALSE(request.isError()) << request.error();
    EXPECT_EQ(request.statusCode(), 200);
    EXPECT_EQ(request.text(), R"({"state":"1"})");
    const RecordedRequest sent = OnlyRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    // Each of the four Chinese characters is three UTF-8 bytes, which makes twelve escapes. The &,
    // =, + and blank inside the note are escaped too, so that the server cannot take them for
    // separators between fields.
    EXPECT_EQ(
        sent.body,
        "userid=42&sportevent=%E8%87%AA%E7%94%B1%E8%AE%AD%E7%BB%83&distance=2.500&note=a%26b%3Dc%20d%2Be");
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"userid", "42"}, {"sportevent", "自由训练"}, {"distance", "2.500"}, {"note", "a&b=c d+e"}};
    // The server's decoded view must give back the original texts, which shows that the escaping
    // can be undone without loss.
    EXPECT_EQ(sent.fields, fields);
    // No cookie, no credential and no header of our own.
    for (const char* header : {"Cookie", "Authorization", "Expect"})
        EXPECT_FALSE(sent.HasHeader(header)) << header;
}

TEST_F(WebRequestTest, MultipartPostPutsTheFilePartLast) {
    server.Answer("/UpdateUserinfo.php", {200, R"({"state":"1","msg":"ok"})"});
    // The bytes include a zero and a line break followed by two dashes, which is how a multipart
    // delimiter begins. The content survives only if it is neither cut at the zero nor split at
    // that sequence.
    const std::vector<std::uint8_t> photo = {0xFF, 0xD8, 0x00, '\r', '\n', '-', '-', 0xFF, 0xD9};
    struct Case {
        std::string phone;
        std::string fileName;
    };
    // With an empty phone the file name is just ".jpg", and it must still arrive as a file name.
    for (const Case& c : std::vector<Case>{{"13800000000", "13800000000.jpg"}, {"", ".jpg"}}) {
        WebForm form;
        form.AddFile("file", c.phone + ".jpg", "application/octet-stream", photo);
        form.Add("userid", "42").Add("username", "张三").Add("city", "");
        WebRequest request = WebRequest::Post(server.Url("/UpdateUserinfo.php"), form);
        Complete(request);
        EXPECT_FALSE(request.isError()) << request.error();

        // Both cases post to the same server, so the newest record is the one that belongs to this
        // case.
        const RecordedRequest sent = server.requests().back();
        EXPECT_TRUE(sent.Header("Content-Type").starts_with("multipart/form-data; boundary="))
            << sent.Header("Content-Type");
        // This must stop the test on a wrong count, since the lines below index up to part 3.
        ASSERT_EQ(sent.parts.size(), 4u);
        const std::vector<std::string> names = {sent.parts[0].name, sent.parts[1].name, sent.parts[2].name,
                                                sent.parts[3].name};
        // The file was added first but is expected last; the text parts keep the order in which
        // they were added.
        EXPECT_EQ(names, (std::vector<std::string>{"userid", "username", "city", "file"}));
        EXPECT_EQ(sent.parts[0].content, "42");
        EXPECT_EQ(sent.parts[1].content, "张三");
        EXPECT_EQ(sent.parts[2].content, "");
        EXPECT_EQ(sent.Field("username"), "张三");  // text parts read as the form's fields
        // The part named "file" did arrive, but it is not offered as a text field.
        EXPECT_EQ(sent.Field("file"), std::nullopt);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sent.parts[i].fileName, "");
            EXPECT_EQ(sent.parts[i].contentType, "");
        }
        const RecordedPart& file = sent.parts[3];
        EXPECT_EQ(file.fileName, c.fileName);
        EXPECT_EQ(file.contentType, "application/octet-stream");
        EXPECT_EQ(file.content, std::string(photo.begin(), photo.end()));
    }
}

TEST_F(WebRequestTest, GetSendsNoBodyAndNoQuery) {
    server.Answer("/PelmarSports/php/GetBannerInfo.php", {200, R"({"state":"1","msg":[]})"});
    WebRequest request = WebRequest::Get(server.Url("/PelmarSports/php/GetBannerInfo.php"));
    Complete(request);
    EXPECT_FALSE(request.isError()) << request.error();
    EXPECT_EQ(request.text(), R"({"state":"1","msg":[]})");
    const RecordedRequest sent = OnlyRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/PelmarSports/php/GetBannerInfo.php");
    EXPECT_EQ(sent.body, "");
    // This looks for the header itself, so even a Content-Length of 0 would fail.
    EXPECT_FALSE(sent.HasHeader("Content-Length"));
    EXPECT_FALSE(sent.HasHeader("Content-Type"));
}

TEST_F(WebRequestTest, ErrorStatusesFailTheRequestAndKeepTheBody) {
    struct Case {
        int status;
        std::string statusLine;
    };
    const std::vector<Case> cases = {
        {404, "HTTP/1.1 404 Not Found"},
        {500, "HTTP/1.1 500 Internal Server Error"},
        {400, "HTTP/1.1 400 Bad Request"},
    };
    // These replies did arrive, so the request is an error but not a transport error. Its message
    // is the full status line, and the body stays readable for callers that want the server's
    // explanation.
    for (const auto& c : cases) {
        const std::string path = "/status" + std::to_string(c.status);
        server.Answer(path, {c.status, "server says no", {}, "text/plain"});
        WebRequest request = WebRequest::Get(server.Url(path));
        Complete(request);
        EXPECT_TRUE(request.isError()) << c.status;
        EXPECT_FALSE(request.isTransportError()) << c.status;
        EXPECT_EQ(request.statusCode(), c.status);
        EXPECT_EQ(request.error(), c.statusLine);
        EXPECT_EQ(request.text(), "server says no");
    }
    // 399 is the highest status that still counts as success; together with the 400 above it fixes
    // the boundary from both sides.
    server.Answer("/fine", {399, "", {}, "text/plain"});
    WebRequest below = WebRequest::Get(server.Url("/fine"));
    Complete(below);
    EXPECT_FALSE(below.isError()) << below.error();
}

TEST_F(WebRequestTest, RefusedConnectionIsATransportError) {
    int closedPort = 0;
    {
        // The server is destroyed at the end of this block, which leaves a port number that was
        // valid a moment ago but has no listener now.
        TestHttpServer gone;
        closedPort = gone.port();
    }
    WebRequest request =
        WebRequest::Post("http://127.0.0.1:" + std::to_string(closedPort) + "/x.php", WebForm{});
    Complete(request);
    EXPECT_TRUE(request.isError());
    EXPECT_TRUE(request.isTransportError());
    // No reply came, so there is no status to report and the value is 0; the message has to name
    // the host instead.
    EXPECT_EQ(request.statusCode(), 0);
    EXPECT_NE(request.error().find("127.0.0.1"), std::string::npos) << request.error();
}

TEST_F(WebRequestTest, ReplyLargerThanTheLimitFails) {
    struct Case {
        const char* what;
        std::size_t limit;
        std::size_t bodySize;
        bool chunked;
        bool fails;
    };
    const std::size_t big = WebRequest::kDefaultMaxReplyBytes;
    // The limit is inclusive: with a limit of 1000, a body of 1000 bytes passes and one of 1001
    // fails. A chunked reply announces no length, so an excess shows only while the bytes are
    // being counted, which is why both ways are tried.
    const std::vector<Case> cases = {
        {"announced length over the limit", 1000, 1001, false, true},
        {"streamed without a length", 1000, 200 * 1024, true, true},
        {"exactly the limit", 1000, 1000, true, false},
        {"default limit of 16 MiB, one byte over", big, big + 1, false, true},
        {"default limit, streamed, one byte over", big, big + 1, true, true},
    };
    for (const auto& c : cases) {
        // The suffix keeps the paths apart: the two cases of one byte over the default have the
        // same size and would otherwise share a path.
        const std::string path = "/big" + std::to_string(c.bodySize) + (c.chunked ? "c" : "");
        ScriptedReply reply{200, std::string(c.bodySize, 'x'), {}, "text/plain"};
        reply.chunked = c.chunked;
        server.Answer(path, reply);
        WebRequest request = WebRequest::Get(server.Url(path));
        // The default cases leave the setter alone, so they test the built-in limit and not an
        // equal value set by hand.
        if (c.limit != big)
            request.SetMaxReplyBytes(c.limit);
        Complete(request);
        EXPECT_EQ(request.isError(), c.fails) << c.what;
        if (c.fails) {
            EXPECT_TRUE(request.isTransportError()) << c.what;
            EXPECT_EQ(request.error(), "reply larger than the limit of " + std::to_string(c.limit) + " bytes")
                << c.what;
            // Even when the failure comes in the middle of a stream, the count must not run past
            // the limit.
            EXPECT_LE(request.downloadedBytes(), c.limit) << c.what;
        } else {
            EXPECT_EQ(request.downloadedBytes(), c.bodySize) << c.what;
        }
    }
}

TEST_F(WebRequestTest, BodyReadsAsTextAndBytesWithProgress) {
    // The explicit length keeps the zero byte inside the body; built from the literal alone, the
    // string would end after two bytes.
    const std::string body("\x01\x02\x00\xFFtail", 7);
    server.Answer("/picture.jpg", {200, body, {}, "image/jpeg"});
    WebRequest request = WebRequest::Get(server.Url("/picture.jpg"));
    EXPECT_FALSE(request.sent());
    EXPECT_EQ(request.downloadProgress(), 0.0f);
    Complete(request);
    EXPECT_EQ(request.text(), body);
    ASSERT_EQ(request.bytes().size(), body.size());
    // As a signed char this byte would read as -1 and differ from 0xFF, so the check also needs
    // the elements to be unsigned.
    EXPECT_EQ(request.bytes()[3], 0xFF);
    EXPECT_EQ(request.downloadedBytes(), body.size());
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, LocalFileReadsThroughAFileAddress) {
    const std::string path = dataFolder() + "/photo.jpg";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a request reads it.
    std::ofstream(path, std::ios::binary) << "JPEGDATA";
    WebRequest found = WebRequest::Get("file://" + path);
    WebRequest missing = WebRequest::Get("file://" + dataFolder() + "/none.jpg");
    Complete(found);
    Complete(missing);
    EXPECT_FALSE(found.isError()) << found.error();
    EXPECT_EQ(found.text(), "JPEGDATA");
    // A local read has no HTTP status, so 0 appears on success too. Callers must ask isError and
    // not take 0 for a failure.
    EXPECT_EQ(found.statusCode(), 0);
    EXPECT_TRUE(missing.isTransportError());
    EXPECT_NE(missing.error().find("none.jpg"), std::string::npos) << missing.error();
}

TEST_F(WebRequestTest, RedirectsFollowWebAddressesButNeverALocalFile) {
    ScriptedReply toWeb(302, "", {}, "text/plain");
    toWeb.headers = {{"Location", server.Url("/new.php")}};
    server.Answer("/old.php", toWeb);
    server.Answer("/new.php", {200, "moved here"});
    // This reply has the same status as the one above; only the scheme of its Location differs,
    // and that alone decides whether the request goes on.
    ScriptedReply toFile(302, "", {}, "text/plain");
    toFile.headers = {{"Location", "file:///etc/hostname"}};
    server.Answer("/moved", toFile);

    WebRequest web = WebRequest::Get(server.Url("/old.php"));
    WebRequest file = WebRequest::Get(server.Url("/moved"));
    Complete(web);
    Complete(file);
    EXPECT_FALSE(web.isError()) << web.error();
    EXPECT_EQ(web.text(), "moved here");
    EXPECT_EQ(web.statusCode(), 200);
    // A redirect to a local file counts as a transport error. That differs from a POST redirect
    // that is not followed, which keeps its 30x status and is no transport error.
    EXPECT_TRUE(file.isTransportError());
    EXPECT_NE(file.error().find("file"), std::string::npos) << file.error();
    EXPECT_EQ(file.text(), "");
}

TEST_F(WebRequestTest, RoutineOnAComponentSendsEachKindAndReadsTheReplyOnTheMainThread) {
    server.Answer("/get.php", {200, "got"});
    server.Answer("/form.php", {200, "posted"});
    server.Answer("/photo.php", {200, "uploaded"});
    auto seen = std::make_shared<Seen>();
    auto texts = std::make_shared<std::vector<std::string>>();
    struct Sender : Component {
        // Each request is a local in the coroutine's frame, so its text can still be read after
        // the wait. The next one is built only when the previous reply is in, so the three never
        // overlap.
        Routine SendAll(std::string base, std::shared_ptr<Seen> seen,
                        std::shared_ptr<std::vector<std::string>> texts) {
            WebRequest get = WebRequest::Get(base + "/get.php");
            co_await get;
            texts->push_back(get.text());
            WebRequest form = WebRequest::Post(base + "/form.php", WebForm().Add("userid", "1"));
            co_await form;
            texts->push_back(form.text());
            WebRequest photo = WebRequest::Post(
                base + "/photo.php",
                WebForm().Add("userid", "1").AddFile("file", "1.jpg", "application/octet-stream", {9}));
            co_await photo;
            texts->push_back(photo.text());
            seen->thread = std::this_thread::get_id();
        }
    };
    Sender& sender = GameObject::Create("Sender").AddComponent<Sender>();
    sender.StartRoutine(sender.SendAll(server.Url(""), seen, texts));
    EXPECT_EQ(WebTransport::inFlight(), 1u);  // the first step sent the GET inside the start call
    ASSERT_TRUE(StepWebUntil([&] { return texts->size() == 3; }));
    EXPECT_EQ(*texts, (std::vector<std::string>{"got", "posted", "uploaded"}));
    EXPECT_EQ(seen->thread, std::this_thread::get_id());
    const auto requests = server.requests();
    // Since the routine sends one request at a time, the records are in sending order: index 1 is
    // the plain form and index 2 the upload.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(requests[2].Header("Content-Type").starts_with("multipart/form-data"));
}

TEST_F(WebRequestTest, ReplyAfterTheRoutineDiedIsDropped) {
    // The delay keeps the reply outstanding while the view is being destroyed.
    server.Answer("/slow.php", {200, R"({"state":"1"})", 300ms});
    auto seen = std::make_shared<Seen>();
    GameObject& view = GameObject::Create("View");
    Asker& asker = view.AddComponent<Asker>();
    asker.StartRoutine(asker.Ask(WebRequest::Get(server.Url("/slow.php")), seen, "slow"));
    // The request has to reach the server first, so that the view dies between sending and reply.
    ASSERT_TRUE(StepWebUntil([&] { return server.requestCount() == 1; }));
    Destroy(view);
    Step();
    // The request was not recalled: it completes, and nobody handles its reply.
    EXPECT_EQ(WebTransport::inFlight(), 1u);
    ASSERT_TRUE(StepWebUntil([] { return WebTransport::inFlight() == 0; }));
    // A resumption might come some frames after the transfer ends. These extra frames give it time
    // to show, so an empty list means the routine is gone and not merely late.
    StepFrames(3);
    EXPECT_TRUE(seen->order.empty());
}

TEST_F(WebRequestTest, OverlappingRequestsCompleteInTheOrderTheirRepliesArrive) {
    // The request sent first is answered half a second later, so completion runs opposite to the
    // order of sending.
    server.Answer("/first.php", {200, "first", 500ms});
    server.Answer("/second.php", {200, "second"});
    auto seen = std::make_shared<Seen>();
    Asker& asker = GameObject::Create("Shop").AddComponent<Asker>();
    asker.StartRoutine(asker.Ask(WebRequest::Get(server.Url("/first.php")), seen, "first"));
    // The second routine starts without a frame step in between, so both requests are under way
    // together.
    asker.StartRoutine(asker.Ask(WebRequest::Get(server.Url("/second.php")), seen, "second"));
    ASSERT_TRUE(StepWebUntil([&] { return seen->order.size() == 2; }));
    EXPECT_EQ(seen->order, (std::vector<std::string>{"second", "first"}));
}

// A socket on 127.0.0.1 that listens but never accepts, with its queue filled: a connection to it
// waits for an answer to its first packet that never comes.
class FullListener {
public:
    FullListener() {
        // The port stays 0 here, which lets the system pick a free one. After bind and listen,
        // getsockname writes the chosen port back into the same struct, in network byte order, and
        // the fillers below connect to that address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        socklen_t length = sizeof(address);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no listening socket on 127.0.0.1");
        port_ = ntohs(address.sin_port);
        // The queue of a backlog of 0 holds one connection; the second one also waits in it.
        for (int& filler : fillers_) {
            // A blocking connect could hold the constructor once the queue is full. Without
            // blocking the call returns at once, usually reporting that the connection is in
            // progress, so its result is ignored.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            (void)::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    // The fillers keep their places in the queue until here, so the object must outlive the
    // request that is meant to find it full.
    ~FullListener() {
        for (const int filler : fillers_) ::close(filler);
        ::close(listener_);
    }
    [[nodiscard]] int port() const { return port_; }

private:
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
    int port_ = 0;
};

TEST_F(WebRequestTest, ARequestThatGetsNoAnswerEndsAsATransportFailure) {
    using Clock = std::chrono::steady_clock;
    // Both limits are far below the 3 s bound checked at the end and the 60 s delay of the
    // scripted reply, so a request that ends in time must have been ended by a limit.
    WebTransport::SetTimeouts({.connect = 300ms, .silence = 300ms});
    server.Answer("/hangs.php", {200, R"({"state":"1"})", 60s});
    FullListener full;
    struct Case {
        const char* what;
        std::string url;
        std::string error;
    };
    // The two cases run into different limits. The first has a connection and then hears nothing,
    // so silence ends it; the second never gets a connection, so the connect limit does. The
    // limits are equal in length, and the message tells which one fired.
    const std::vector<Case> cases = {
        {"accepted, never answered", server.Url("/hangs.php"),
         "no answer: nothing came from the server for 300 ms"},
        {"never accepted", "http://127.0.0.1:" + std::to_string(full.port()) + "/x.php",
         "no connection within 300 ms"},
    };
    for (const Case& c : cases) {
        WebRequest request = WebRequest::Post(c.url, WebForm().Add("userid", "42"));
        const auto start = Clock::now();
        Complete(request);
        EXPECT_TRUE(request.isTransportError()) << c.what;
        EXPECT_EQ(request.error(), c.error) << c.what;
        EXPECT_LT(Clock::now() - start, 3s) << c.what;
    }
}

TEST_F(WebRequestTest, TheTimeoutsAreTenAndThirtySecondsUntilSetAndAfterEveryReset) {
    EXPECT_EQ(WebTransport::timeouts().connect, 10s);
    EXPECT_EQ(WebTransport::timeouts().silence, 30s);
    // Both values are moved away from the defaults first; otherwise a Reset that left them alone
    // would pass as well.
    WebTransport::SetTimeouts({.connect = 1s, .silence = 2s});
    Loop::Reset();
    EXPECT_EQ(WebTransport::timeouts().connect, 10s);
    EXPECT_EQ(WebTransport::timeouts().silence, 30s);
}

TEST_F(WebRequestTest, APostFollowsARedirectOnlyToTheSamePlace) {
    // The second server differs from the first only in its port, which is enough to count as
    // another place.
    TestHttpServer elsewhere;
    elsewhere.Answer("/SaveStatistics.php", {200, R"({"state":"1","msg":"ok"})"});
    server.Answer("/SaveStatistics.php", {200, R"({"state":"1","msg":"here"})"});
    const auto redirect = [](int status, std::string location) {
        ScriptedReply reply(status, "", {}, "text/plain");
        reply.headers = {{"Location", std::move(location)}};
        return reply;
    };
    struct Case {
        const char* what;
        ScriptedReply reply;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"307 to another port", redirect(307, elsewhere.Url("/SaveStatistics.php")), false},
        {"308 to another port", redirect(308, elsewhere.Url("/SaveStatistics.php")), false},
        {"302 to another port", redirect(302, elsewhere.Url("/SaveStatistics.php")), false},
        {"307 to another host name",
         redirect(307, "http://localhost:" + std::to_string(server.port()) + "/x"), false},
        {"307 to another scheme", redirect(307, "https://127.0.0.1:" + std::to_string(server.port()) + "/x"),
         false},
        {"307 to the same place", redirect(307, server.Url("/SaveStatistics.php")), true},
        {"307 by a relative address", redirect(307, "/SaveStatistics.php"), true},
    };
    for (const Case& c : cases) {
        // The index comes from the element's position in the vector, giving /moved0.php,
        // /moved1.php and so on. This works only while c is a reference; a copy would have an
        // unrelated address.
        const std::string path = "/moved" + std::to_string(&c - cases.data()) + ".php";
        server.Answer(path, c.reply);
        WebRequest request =
            WebRequest::Post(server.Url(path), WebForm().Add("userid", "42").Add("token", "SECRET"));
        Complete(request);
        // The count must stay at zero through all the cases: the form, token included, must not
        // reach the other server.
        EXPECT_EQ(elsewhere.requestCount(), 0u) << c.what;
        if (c.followed) {
            EXPECT_FALSE(request.isError()) << c.what << ": " << request.error();
            EXPECT_EQ(request.text(), R"({"state":"1","msg":"here"})") << c.what;
            // Following a 307 repeats the POST with its body, so the token has to appear again at
            // the new path.
            const RecordedRequest resent = server.requests().back();
            EXPECT_EQ(resent.path, "/SaveStatistics.php") << c.what;
            EXPECT_EQ(resent.Field("token"), "SECRET") << c.what;
        } else {
            EXPECT_TRUE(request.isError()) << c.what;
            EXPECT_FALSE(request.isTransportError()) << c.what;
            // The server did answer, so the request reports the redirect's own status. The last
            // path recorded is still the first one asked for, which shows that no second request
            // followed.
            EXPECT_EQ(request.statusCode(), c.reply.status) << c.what;
            EXPECT_NE(request.error().find("not followed"), std::string::npos) << request.error();
            EXPECT_EQ(server.requests().back().path, path) << c.what;
        }
    }
    // A GET of a picture or bundle may be served from another host.
    server.Answer("/picture.jpg", redirect(302, elsewhere.Url("/SaveStatistics.php")));
    WebRequest get = WebRequest::Get(server.Url("/picture.jpg"));
    Complete(get);
    EXPECT_FALSE(get.isError()) << get.error();
    // The POST cases left this count at 0, so the 1 comes from the GET alone.
    EXPECT_EQ(elsewhere.requestCount(), 1u);
    // The transport keeps idle connections; the second server would wait for them to time out.
    WebTransport::AbortAll();
}

TEST_F(WebRequestTest, ResetEndsTransfersInFlight) {
    // The delay is long enough that the reply cannot arrive before the reset below.
    server.Answer("/slow.php", {200, "late", 2000ms});
    WebRequest request = WebRequest::Get(server.Url("/slow.php"));
    request.Send();
    ASSERT_TRUE(StepWebUntil([&] { return server.requestCount() == 1; }));
    Loop::Reset();
    EXPECT_EQ(WebTransport::inFlight(), 0u);
    // No frame is stepped after Reset, so the request must already be finished, with its error
    // set, when Reset returns.
    EXPECT_TRUE(request.done());
    EXPECT_TRUE(request.isTransportError());
    EXPECT_EQ(request.error(), "aborted");
}

TEST_F(WebRequestTest, SendingTwiceSendsOnce) {
    server.Answer("/once.php", {200, "1"});
    WebRequest request = WebRequest::Get(server.Url("/once.php"));
    // A copy shares its state with the original. Send is called three times here, twice directly
    // and once inside Complete, yet one request reaches the server and the copy is done along with
    // the original.
    WebRequest copy = request;
    request.Send();
    copy.Send();
    Complete(request);
    EXPECT_TRUE(copy.done());
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
