/*
 * Feeds reply bodies to the parser and reads values back through the reply's accessors. Parsing
 * gives an empty optional and one logged reason for anything but a single well-formed JSON object;
 * a parsed reply then hands out texts, numbers, lists and objects by key. Failed reads give
 * nullopt or null and log an error with the key, which the tests observe through a LogCapture
 * placed around them. Numbers keep the spelling they had in the body, and the reply holds those
 * texts, so elements are read through the reply they came from.
 */
#include "engine/web/JsonReply.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = JsonReply::Json;
using Null = JsonReply::Null;

// Gives the reading tests a reply without an optional to unwrap. A body that does not parse marks
// the test as failed but does not end it, so an empty object stands in to keep the dereference
// below valid; the reads that follow then fail as missing keys.
JsonReply MustParse(const std::string& body) {
    std::optional<JsonReply> reply = JsonReply::Parse(body, "Test");
    if (!reply) {
        ADD_FAILURE() << "not parsed: " << body;
        reply = JsonReply::Parse("{}", "Test");
    }
    return std::move(*reply);
}

// The logged line begins with the name given to Parse, so a failure can be traced to its request.
// Well-formed JSON of another kind is named by that kind, while anything malformed gets one common
// reason.
TEST(JsonReply, BodiesThatAreNoJsonObjectFailWithALoggedReason) {
    struct Case {
        std::string body;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"", "reply is not JSON"},
        {"<html>502 Bad Gateway</html>", "reply is not JSON"},
        {R"({"state":"1","ticket":"SECRET")", "reply is not JSON"},  // cut short
        {R"(["state","1"])", "reply is a list, not a JSON object"},
        {"null", "reply is null, not a JSON object"},
        {"\"1\"", "reply is a text, not a JSON object"},
        {"17", "reply is a number, not a JSON object"},
        {"{\"msg\":\"\xFF\"}", "reply is not JSON"},                    // ill-formed UTF-8
        {R"({"state":"1"} {"ticket":"SECRET"})", "reply is not JSON"},  // more after the object
        {R"({"state":"1",})", "reply is not JSON"},
        {R"({"state" "1"})", "reply is not JSON"},
        {R"({"list":[1 2]})", "reply is not JSON"},
        {R"({"n":01})", "reply is not JSON"},
        {R"({"n":1.})", "reply is not JSON"},
        {R"({"n":-})", "reply is not JSON"},
        {R"({"n":1e})", "reply is not JSON"},
        {R"({"n":+1})", "reply is not JSON"},
        {R"({"b":tru})", "reply is not JSON"},
        {R"({"b":nulll})", "reply is not JSON"},
        {R"({"t":"\x"})", "reply is not JSON"},
        {R"({"t":"\ud800"})", "reply is not JSON"},  // half of a surrogate pair
        {"{\"t\":\"a\tb\"}", "reply is not JSON"},   // a control character unescaped
        {"17 18", "reply is not JSON"},
        {std::string(300, '[') + std::string(300, ']'), "reply is not JSON"},  // nested too deep
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so a line logged for an earlier body cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(JsonReply::Parse(c.body, "GetWXSDKTicket").has_value()) << c.body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "GetWXSDKTicket: " + c.reason)) << c.body;
        EXPECT_FALSE(log.Contains("SECRET")) << "the reply's text must never reach the log";
    }
}

// Going through a floating-point number would turn 12.50 into 12.5, 1e2 into 100 and cut the
// 30-digit number to about 17 digits. The texts must come back as they stood in the body.
TEST(JsonReply, ValuesReadAsTextExactlyAsWritten) {
    const JsonReply reply = MustParse(
        R"({"id":"17","num":17,"neg":-3,"money":12.50,"exp":1e2,"big":123456789012345678901234567890,)"
        R"("zero":0.0,"list":[1.10,"x",2],"deep":{"inner":[{"v":3.000}]},"dup":1.5,"dup":"later",)"
        R"("flag":true,"none":null,"obj":{}})");
    const Json& root = reply.root();
    struct Case {
        const char* key;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"id", "17"},       {"num", "17"},    {"neg", "-3"},
        {"money", "12.50"}, {"exp", "1e2"},   {"big", "123456789012345678901234567890"},
        {"zero", "0.0"},    {"dup", "later"},
    };
    for (const auto& c : cases) EXPECT_EQ(reply.Text(root, c.key), c.text) << c.key;
    // The same holds for numbers without a key of their own: elements of a list and values deep
    // inside nested ones.
    const Json& list = root["list"];
    EXPECT_EQ(reply.AsText(list[0]), "1.10");
    EXPECT_EQ(reply.AsText(list[1]), "x");
    EXPECT_EQ(reply.AsText(list[2]), "2");
    EXPECT_EQ(reply.Text(root["deep"]["inner"][0], "v"), "3.000");

    // Starts after the good reads. The three reads below each log one error, since booleans and
    // objects have no text form.
    LogCapture log;
    EXPECT_EQ(reply.Text(root, "flag"), std::nullopt);
    EXPECT_EQ(reply.Text(root, "obj"), std::nullopt);
    EXPECT_EQ(reply.AsText(root["obj"]), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(JsonReply, EscapesAreUnescapedInTextsAndKeys) {
    const JsonReply reply =
        MustParse(R"({"t":"a\"b\\c\/d\n\u0041\u4e2d\ud83d\udc4d","k\u0065y":1,"deep":[[[[{"x":"y"}]]]]})");
    const Json& root = reply.root();
    EXPECT_EQ(reply.Text(root, "t"), "a\"b\\c/d\nA中\xF0\x9F\x91\x8D");
    // The key was written with an escape for its middle letter and is found by its plain spelling.
    EXPECT_EQ(reply.Text(root, "key"), "1");
    EXPECT_EQ(reply.Text(root["deep"][0][0][0][0], "x"), "y");
}

// A key that repeats reads as its last value, whatever the values are; the first of them must not
// leave anything behind (a reply of 17 bytes once made the reader use a freed list).
TEST(JsonReply, ARepeatedKeyReadsAsItsLastValue) {
    struct Case {
        std::string body;
        std::string text;  // of "a"; "" when it must be a list
    };
    // The cases change the kind of value between the repeats. In the fourth, the dropped first
    // value holds three fractional numbers, and neither they nor the 3.5 of the other key may be
    // returned in place of 7.25.
    const std::vector<Case> cases = {
        {R"({"a":[1.5],"a":0})", "0"},
        {R"({"a":0,"a":[1.5]})", ""},
        {R"({"a":{"b":2.50},"a":"x","b":1})", "x"},
        {R"({"a":[[1.5,2.5],{"c":0.1}],"b":[3.5],"a":7.25})", "7.25"},
        {R"({"a":1.5,"a":2.50,"a":3.000})", "3.000"},
    };
    for (const auto& c : cases) {
        const JsonReply reply = MustParse(c.body);
        if (c.text.empty()) {
            const Json* list = reply.List(reply.root(), "a");
            ASSERT_NE(list, nullptr) << c.body;
            // The number inside the surviving list must still find its own spelling.
            EXPECT_EQ(reply.AsText((*list)[0]), "1.5") << c.body;
        } else {
            EXPECT_EQ(reply.Text(reply.root(), "a"), c.text) << c.body;
        }
    }
    // Inside a row of a list too, where lookups take a shorter path.
    const JsonReply rows = MustParse(R"({"msg":[{"id":"1","id":"2"},{"id":"3","x":0}]})");
    const Json* list = rows.List(rows.root(), "msg");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows.Text((*list)[0], "id"), "2");
    // The row after the one with the repeat must be unaffected by it.
    EXPECT_EQ(rows.Text((*list)[1], "id"), "3");
}

// The reply is moved out of the optional and into a vector. The list pointer is taken from the
// moved reply, and the trailing zeros show that the spellings came along with it.
TEST(JsonReply, TheExactTextsMoveWithTheReply) {
    std::optional<JsonReply> parsed = JsonReply::Parse(R"({"msg":[{"money":0.10},{"money":2.50}]})", "Test");
    ASSERT_TRUE(parsed);
    std::vector<JsonReply> moved;
    moved.push_back(std::move(*parsed));
    const JsonReply& reply = moved.back();
    const Json* list = reply.List(reply.root(), "msg");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(reply.Text((*list)[0], "money"), "0.10");
    EXPECT_EQ(reply.Text((*list)[1], "money"), "2.50");
}

// A null is an error by default and becomes an empty text or list only when the caller asks for
// that. Has tells a present null from a missing key, and IsNull is false for a missing one.
TEST(JsonReply, ListedKeysMustBePresentAndNullOnlyWhereAllowed) {
    const JsonReply reply = MustParse(R"({"state":"1","msg":null,"name":null,"head":"a.jpg","rows":[]})");
    const Json& root = reply.root();
    EXPECT_TRUE(JsonReply::Has(root, "msg"));
    EXPECT_FALSE(JsonReply::Has(root, "missing"));
    EXPECT_TRUE(JsonReply::IsNull(root, "msg"));
    EXPECT_FALSE(JsonReply::IsNull(root, "head"));
    EXPECT_FALSE(JsonReply::IsNull(root, "missing"));
    EXPECT_FALSE(JsonReply::Has(root["rows"], "x"));  // asking a list is a silent no

    {
        LogCapture log;
        // The option changes nulls only; the text of the other key comes through unchanged.
        EXPECT_EQ(reply.Text(root, "name", Null::ReadsAsDefault), "");
        EXPECT_EQ(reply.Text(root, "head", Null::ReadsAsDefault), "a.jpg");
        const Json* empty = reply.List(root, "msg", Null::ReadsAsDefault);
        // A null read as default gives a pointer to an empty list, so a loop over it needs no
        // special case. A null pointer is kept for failures.
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    struct Failure {
        const char* what;
        // The closures capture the reply and its root by reference, so they may only run while
        // both exist, as they do in the loop below.
        std::function<bool()> read;  // true when the read failed
        // Part of the expected line; it is searched for within the logged text.
        std::string logged;
    };
    const std::vector<Failure> failures = {
        {"missing key", [&] { return !reply.Text(root, "userid"); }, "Test: key \"userid\" is missing"},
        {"null not allowed", [&] { return !reply.Text(root, "name"); }, "Test: key \"name\" is null"},
        {"null list not allowed", [&] { return reply.List(root, "msg") == nullptr; },
         "key \"msg\" is null, not a list"},
        {"text is not a list", [&] { return reply.List(root, "head") == nullptr; },
         "key \"head\" is a text, not a list"},
        {"list is not an object", [&] { return reply.Object(root, "rows") == nullptr; },
         "key \"rows\" is a list, not an object"},
        {"key of a list", [&] { return reply.Find(root["rows"], "id") == nullptr; },
         "key \"id\" is asked of a list"},
    };
    for (const auto& f : failures) {
        LogCapture log;
        EXPECT_TRUE(f.read()) << f.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, f.logged)) << f.what;
    }
}

// Quoted and bare numbers are read alike. The whole text must be a number: "12a" is not read as
// 12, and 1.5 is refused as a whole number instead of being cut to 1.
TEST(JsonReply, NumbersParseFromJsonNumbersAndTexts) {
    const JsonReply reply = MustParse(
        R"({"start":5,"count":"10","expires_in":"7200","speed":3.5,"dist":"2.25","bad":"12a","frac":1.5,"neg":-2})");
    const Json& root = reply.root();
    EXPECT_EQ(reply.Int(root, "start"), 5);
    EXPECT_EQ(reply.Int(root, "count"), 10);
    EXPECT_EQ(reply.Int(root, "expires_in"), 7200);
    EXPECT_EQ(reply.Int(root, "neg"), -2);
    EXPECT_EQ(reply.Float(root, "speed"), 3.5f);
    EXPECT_EQ(reply.Float(root, "dist"), 2.25f);
    EXPECT_EQ(reply.Float(root, "start"), 5.0f);
    LogCapture log;
    EXPECT_EQ(reply.Int(root, "bad"), std::nullopt);
    EXPECT_EQ(reply.Int(root, "frac"), std::nullopt);
    EXPECT_EQ(reply.Float(root, "bad"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key \"bad\" is not a whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key \"bad\" is not a number"));
}

// The locale comes with scripts/install-deps.sh; without it this test fails.
TEST(JsonReply, NumbersReadTheSameUnderALocaleWithADecimalComma) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // If the locale is not installed the call changes nothing, so leaving the test here needs no
    // restoring.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "run scripts/install-deps.sh";
    // Parsed while the locale is active, so both the parsing and the later conversions are
    // covered.
    const JsonReply reply =
        MustParse(R"({"speed":3.5,"dist":"2.25","comma":"2,25","money":1234.50,"n":"7200"})");
    const Json& root = reply.root();
    EXPECT_EQ(reply.Float(root, "speed"), 3.5f);
    EXPECT_EQ(reply.Float(root, "dist"), 2.25f);
    EXPECT_EQ(reply.Text(root, "money"), "1234.50");
    EXPECT_EQ(reply.Int(root, "n"), 7200);
    {
        LogCapture log;
        // The comma is this locale's decimal sign, yet it must not be accepted: the number format
        // of a reply does not depend on the machine.
        EXPECT_EQ(reply.Float(root, "comma"), std::nullopt);
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(JsonReply, ListElementsKeepTheirOrder) {
    const JsonReply reply = MustParse(R"({"state":"1","msg":[{"id":"3"},{"id":"1"},{"id":"2"}]})");
    const Json* list = reply.List(reply.root(), "msg");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> ids;
    // A row without a readable id shows up as "?" in the comparison instead of shortening the
    // list.
    for (const Json& row : *list) ids.push_back(reply.Text(row, "id").value_or("?"));
    EXPECT_EQ(ids, (std::vector<std::string>{"3", "1", "2"}));
}

}  // namespace
}  // namespace engine
