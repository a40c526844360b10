#pragma once
// Reading a list payload of a reply into a view's list of records, element by element in the
// order received. A record is built by `read` from one element (none when an element lacks a key
// it needs: the pass ends there, and the records appended before it stay). With `Skip::Listed`
// an element whose identifier equals that of a record already in the list, one appended earlier
// from the same reply included, is not appended; identifiers compare as exact texts.
//
//   const Json* list = reply.List(reply.root(), "msg", engine::JsonReply::Null::ReadsAsDefault);
//   if (list && ReplyList::Append(*list, view->circlelist, ReadCircle, &SocialCircleInfo::id,
//   ReplyList::Skip::Listed))
//       view->ShowCircleList();

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/JsonReply.h"

class ReplyList {
public:
    enum class Skip { None, Listed };

    // True when every element was read.
    template <class Record, class Read>
    static bool Append(const engine::JsonReply::Json& list, std::vector<Record>& target, Read&& read) {
        for (const engine::JsonReply::Json& element : list) {
            std::optional<Record> record = read(element);
            if (!record)
                return false;
            target.push_back(std::move(*record));
        }
        return true;
    }

    // The same, skipping elements by their identifier as `skip` says.
    template <class Record, class Read>
    static bool Append(const engine::JsonReply::Json& list, std::vector<Record>& target, Read&& read,
                       std::string Record::*id, Skip skip) {
        for (const engine::JsonReply::Json& element : list) {
            std::optional<Record> record = read(element);
            if (!record)
                return false;
            const bool listed = skip == Skip::Listed &&
                                std::any_of(target.begin(), target.end(),
                                            [&](const Record& kept) { return kept.*id == (*record).*id; });
            if (!listed)
                target.push_back(std::move(*record));
        }
        return true;
    }

    ReplyList() = delete;
};
