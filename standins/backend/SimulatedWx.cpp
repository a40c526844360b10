/*
 * Derives a made-up account profile from the text of a code alone, so the same code gives the same
 * profile each time.
 */
#include "standins/backend/SimulatedWx.h"

#include <algorithm>

#include "standins/backend/RandomText.h"

namespace standins::backend {
namespace {

constexpr std::string_view kDeviceAccount = "sim";
constexpr std::string_view kDeviceNickname = "模拟用户";
constexpr std::size_t kMaxAccountLength = 32;

// Plain ASCII ranges keep the test independent of the locale and refuse each byte of a multi-byte
// character.
bool IsAccountName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxAccountLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

}  // namespace

std::optional<WxProfile> SimulatedWx::ProfileForCode(std::string_view code) {
    if (!code.starts_with(kCodePrefix))
        return std::nullopt;
    // The last '@' counts: "SIMWXCODEa@b@tom" stands for "tom". A code that ends in '@' leaves an
    // empty name, which is refused below.
    const std::size_t at = code.rfind('@');
    const std::string_view account = at == std::string_view::npos ? kDeviceAccount : code.substr(at + 1);
    if (!IsAccountName(account))
        return std::nullopt;
    const std::string name(account);
    return WxProfile{"oSIM-" + name, "uSIM-" + name,
                     at == std::string_view::npos ? std::string(kDeviceNickname) : name};
}

std::string SimulatedWx::NewTicket() {
    return RandomText::Hex(16);
}

}  // namespace standins::backend
