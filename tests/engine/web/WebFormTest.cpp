/*
 * Pins how a form turns its text fields into a URL-encoded body and when it counts as multipart.
 * The first test adds fields one by one and compares the whole body; the second mixes a file with
 * a field and checks that the form holds them apart.
 */
#include "engine/web/WebForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(WebForm, UrlEncodesFieldsInOrder) {
    struct Case {
        const char* what;
        std::vector<WebFormField> fields;
        std::string body;
    };
    // Escaping works on bytes, not characters: 张 is three bytes in UTF-8 and gives three escapes.
    // A blank becomes %20, not +.
    const std::vector<Case> cases = {
        {"no fields", {}, ""},
        {"order kept",
         {{"userid", "42"}, {"sportevent", "free"}, {"distance", "2.500"}},
         "userid=42&sportevent=free&distance=2.500"},
        {"empty value", {{"userid", ""}}, "userid="},
        {"reserved characters", {{"a&b", "x=y+z"}}, "a%26b=x%3Dy%2Bz"},
        {"blank and line break", {{"content", "hi there\n"}}, "content=hi%20there%0A"},
        {"unreserved stay", {{"k", "A-z_0.9~"}}, "k=A-z_0.9~"},
        {"UTF-8 bytes", {{"name", "张"}}, "name=%E5%BC%A0"},
        {"same name twice", {{"id", "1"}, {"id", "2"}}, "id=1&id=2"},
    };
    for (const auto& c : cases) {
        WebForm form;
        for (const auto& field : c.fields) form.Add(field.name, field.value);
        EXPECT_EQ(form.UrlEncoded(), c.body) << c.what;
        EXPECT_FALSE(form.multipart()) << c.what;
    }
}

TEST(WebForm, FilePartsMakeItMultipartAndStayAfterTheFields) {
    WebForm form;
    // The file goes in before the field, yet the multipart answer must not depend on that order.
    form.AddFile("file", "138.jpg", "application/octet-stream", {1, 2, 3});
    form.Add("userid", "7");
    EXPECT_TRUE(form.multipart());
    ASSERT_EQ(form.fields().size(), 1u);
    ASSERT_EQ(form.files().size(), 1u);
    EXPECT_EQ(form.files()[0].fileName, "138.jpg");
    EXPECT_EQ(form.UrlEncoded(), "userid=7");  // the URL-encoded view holds the text fields only
}

}  // namespace
}  // namespace engine
