/*
 * Collects form fields and file parts in order and turns the fields alone into a URL-encoded body,
 * escaping each name and value separately so that '&' and '=' inside them cannot split a pair.
 */
#include "engine/web/WebForm.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    if (text.empty())
        return;
    // libcurl ignores the handle argument of curl_easy_escape.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (escaped)
        out += escaped.get();
}

}  // namespace

WebForm& WebForm::Add(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
    return *this;
}

WebForm& WebForm::AddFile(std::string name, std::string fileName, std::string contentType,
                          std::vector<std::uint8_t> bytes) {
    files_.push_back({std::move(name), std::move(fileName), std::move(contentType), std::move(bytes)});
    return *this;
}

std::string WebForm::UrlEncoded() const {
    std::string body;
    for (const auto& field : fields_) {
        // Even a field with an empty name and value leaves "=", so a non-empty body means that a
        // field came before. "a b" with value "1&2" gives "a%20b=1%262".
        if (!body.empty())
            body += '&';
        AppendEscaped(body, field.name);
        body += '=';
        AppendEscaped(body, field.value);
    }
    return body;
}

}  // namespace engine
