/*
 * Holds the fields of one submitted form, texts and files apart, and answers the scripts'
 * questions about them. Fields are kept in the order they were added and duplicates are not
 * merged; a lookup takes the first match. The First... checks return the name of the offending
 * field, or nothing when all is well.
 */
#include "standins/backend/FormFields.h"

#include <httplib.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace standins::backend {
namespace {

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    // U8_NEXT moves the offset past one character and sets c negative on an ill-formed or cut-off
    // sequence. Empty text passes.
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

}  // namespace

FormFields FormFields::FromUrlEncoded(std::string_view body) {
    FormFields form;
    httplib::detail::split(
        body.data(), body.data() + body.size(), '&', [&](const char* begin, const char* end) {
            // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its
            // value. Only the first equals sign divides: "a=1=2" gives "1=2", and a bare "a" gives
            // an empty value.
            const std::string_view pair(begin, static_cast<std::size_t>(end - begin));
            const std::size_t equals = pair.find('=');
            const std::string name(pair.substr(0, equals));
            const std::string value(equals == std::string_view::npos ? std::string_view()
                                                                     : pair.substr(equals + 1));
            form.AddText(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
        });
    return form;
}

void FormFields::AddText(std::string name, std::string value) {
    texts_.emplace_back(std::move(name), std::move(value));
}

void FormFields::AddFile(std::string name, FilePart file) {
    files_.emplace_back(std::move(name), std::move(file));
}

const std::string* FormFields::Find(std::string_view name) const {
    for (const auto& [key, value] : texts_)
        if (key == name)
            return &value;
    return nullptr;
}

const std::string& FormFields::Text(std::string_view name) const {
    // Static, so that the returned reference stays valid when the field is absent.
    static const std::string kNone;
    const std::string* value = Find(name);
    return value ? *value : kNone;
}

const FilePart* FormFields::File(std::string_view name) const {
    for (const auto& [key, file] : files_)
        if (key == name)
            return &file;
    return nullptr;
}

std::optional<std::string> FormFields::FirstMissing(std::initializer_list<std::string_view> names) const {
    // The caller's order decides which of several missing fields is reported.
    for (const std::string_view name : names)
        if (!Has(name))
            return std::string(name);
    return std::nullopt;
}

std::optional<std::string> FormFields::FirstEmpty(std::initializer_list<std::string_view> names) const {
    // An absent field counts as empty too, since Text gives empty text for it.
    for (const std::string_view name : names)
        if (Text(name).empty())
            return std::string(name);
    return std::nullopt;
}

std::optional<std::string> FormFields::FirstNotUtf8() const {
    for (const auto& [name, value] : texts_) {
        // The name goes into the reply, which must stay valid JSON.
        if (!IsUtf8(name))
            return std::string("?");
        if (!IsUtf8(value))
            return name;
    }
    return std::nullopt;
}

}  // namespace standins::backend
