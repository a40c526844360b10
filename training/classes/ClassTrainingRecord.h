#pragma once
// One stored class record as the back end lists it: twelve texts, each the text of the reply key
// of the same name (a number is kept as the reply wrote it).

#include <optional>
#include <string>
#include <vector>

#include "engine/web/JsonReply.h"

namespace classes {

struct ClassTrainingRecord {
    std::string id;
    std::string classname;
    std::string sporttime;  // whole seconds
    std::string calories;
    std::string distance;  // km
    std::string avgpower;  // W
    std::string avgheart;  // beats per minute
    std::string powerlist;
    std::string powerlisttime;
    std::string heartlist;
    std::string heartlisttime;
    std::string addtime;  // the back end's time of the record, shown as it comes

    // The records of a page, from the reply's `msg`, in the order received. An element that is not
    // an object is left out and a key that is missing or not a text or number reads as "", each
    // with a log line; a `msg` that is not a list gives no records.
    [[nodiscard]] static std::vector<ClassTrainingRecord> ReadPage(const engine::JsonReply& reply);
};

}  // namespace classes
