#pragma once
// An HTML form in the order its fields are added: text fields, then file parts. Without file
// parts it goes out as "application/x-www-form-urlencoded", with them as "multipart/form-data"
// (text parts first in their order, the files after). Texts are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WebFormField {
    std::string name;
    std::string value;
};

struct WebFilePart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> bytes;
};

class WebForm {
public:
    WebForm& Add(std::string name, std::string value);
    WebForm& AddFile(std::string name, std::string fileName, std::string contentType,
                     std::vector<std::uint8_t> bytes);

    [[nodiscard]] const std::vector<WebFormField>& fields() const { return fields_; }
    [[nodiscard]] const std::vector<WebFilePart>& files() const { return files_; }
    [[nodiscard]] bool multipart() const { return !files_.empty(); }

    // The URL-encoded body: name=value pairs joined by '&', every byte but the unreserved ones
    // (letters, digits, "-._~") percent-encoded, a blank as "%20".
    [[nodiscard]] std::string UrlEncoded() const;

private:
    std::vector<WebFormField> fields_;
    std::vector<WebFilePart> files_;
};

}  // namespace engine
