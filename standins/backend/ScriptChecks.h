#pragma once
// Checks that many scripts share: the user a form must name, the paging values of the lists,
// the numbers of a form and the length of the texts users type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standins/backend/ScriptExchange.h"

namespace standins::backend {

// A page of a list: the index of its first element, its size and its anchor (the time of the
// first element of the first page; "" for the first page itself).
struct Page {
    int start = 0;
    int count = 10;
    std::string anchor;
};

class ScriptChecks {
public:
    // The most elements one page brings, whatever the form asks for.
    static constexpr int kMaxPageSize = 100;

    // The refusal for a script that needs the user the form names (already checked by the router).
    [[nodiscard]] static std::optional<ScriptReply> WithoutUser(const ScriptRequest& request);
    // The paging fields `start`, `count` and `addtime`; a refusal naming the field that is
    // missing or no whole number. A count above kMaxPageSize is cut to it.
    [[nodiscard]] static std::optional<ScriptReply> ReadPage(const FormFields& form, Page& page);
    // A whole number above 0 (a stored row's id); none for anything else.
    [[nodiscard]] static std::optional<std::int64_t> Id(std::string_view text);
    // The refusal for a typed text that is empty (unless `mayBeEmpty`) or longer than `limit`
    // characters; none when it is fine.
    [[nodiscard]] static std::optional<ScriptReply> CheckTypedText(const FormFields& form,
                                                                   std::string_view field, std::size_t limit,
                                                                   bool mayBeEmpty = false);

    ScriptChecks() = delete;
};

}  // namespace standins::backend
