#pragma once
// The fields of a posted form: the pairs of a URL-encoded body, or the parts of a multipart form
// (a part with a file name is a file). A name given twice counts by its first occurrence.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standins::backend {

struct FilePart {
    std::string fileName;
    std::string contentType;
    std::string content;
};

class FormFields {
public:
    [[nodiscard]] static FormFields FromUrlEncoded(std::string_view body);

    void AddText(std::string name, std::string value);
    void AddFile(std::string name, FilePart file);

    // The text field of that name; nullptr when the form has none.
    [[nodiscard]] const std::string* Find(std::string_view name) const;
    // The text field's value; "" when the form has none.
    [[nodiscard]] const std::string& Text(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The file part of that name; nullptr when the form has none.
    [[nodiscard]] const FilePart* File(std::string_view name) const;

    // The first of `names` that the form lacks.
    [[nodiscard]] std::optional<std::string> FirstMissing(
        std::initializer_list<std::string_view> names) const;
    // The first of `names` that the form lacks or holds empty.
    [[nodiscard]] std::optional<std::string> FirstEmpty(std::initializer_list<std::string_view> names) const;
    // The name of the first text field whose value is not well-formed UTF-8.
    [[nodiscard]] std::optional<std::string> FirstNotUtf8() const;

private:
    std::vector<std::pair<std::string, std::string>> texts_;
    std::vector<std::pair<std::string, FilePart>> files_;
};

}  // namespace standins::backend
