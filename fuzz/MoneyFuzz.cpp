// The reader of amounts on any bytes: reading must end cleanly, an amount that reads is written
// back with two decimals and reads again as the same cents, and its whole yuan never exceed it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/backend/Money.h"

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> cents = Money::Cents(text);
    if (!cents)
        return 0;
    Check(*cents >= 0);
    Check(Money::Cents(Money::Yuan(*cents)) == cents);
    Check(Money::WholeYuan(*cents) * 100 <= *cents);
    return 0;
}
