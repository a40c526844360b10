// The stand-in's form splitter: any bytes as a URL-encoded body. Besides memory errors (the
// sanitizer's), a field found by name must be the one the lookups agree on, and a form whose
// texts all pass the UTF-8 check must hold UTF-8 only.

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "standins/backend/FormFields.h"

namespace {

bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto form = standins::backend::FormFields::FromUrlEncoded(body);
    for (const std::string_view name : {"phone", "code", "userid", "token", ""}) {
        const std::string* found = form.Find(name);
        Check(form.Has(name) == (found != nullptr));
        Check(form.Text(name) == (found ? *found : std::string()));
        Check(form.FirstMissing({name}).has_value() == !found);
        Check(form.FirstEmpty({name}).has_value() == (!found || found->empty()));
        if (!form.FirstNotUtf8() && found)
            Check(IsUtf8(*found));
    }
    Check(form.File("file") == nullptr);
    return 0;
}
