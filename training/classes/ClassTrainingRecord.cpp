/*
 * Turns a reply of the back end into class records. ReadPage walks the list and hands each object
 * to ReadRecord, which copies the values as text through one table of keys and target fields. No
 * number is parsed here, so a caller that needs to calculate must convert the text itself.
 */
#include "training/classes/ClassTrainingRecord.h"

#include <utility>

#include "engine/core/Log.h"

namespace classes {
namespace {

using Json = engine::JsonReply::Json;

ClassTrainingRecord ReadRecord(const engine::JsonReply& reply, const Json& element) {
    ClassTrainingRecord record;
    // The pointers lead into the local record, so the table must not outlive this call. A field
    // added to the struct stays empty until it gets a row here.
    const std::pair<const char*, std::string*> fields[] = {
        {"id", &record.id},
        {"classname", &record.classname},
        {"sporttime", &record.sporttime},
        {"calories", &record.calories},
        {"distance", &record.distance},
        {"avgpower", &record.avgpower},
        {"avgheart", &record.avgheart},
        {"powerlist", &record.powerlist},
        {"powerlisttime", &record.powerlisttime},
        {"heartlist", &record.heartlist},
        {"heartlisttime", &record.heartlisttime},
        {"addtime", &record.addtime},
    };
    for (const auto& [key, text] : fields)
        *text = reply.Text(element, key, engine::JsonReply::Null::ReadsAsDefault).value_or("");
    return record;
}

}  // namespace

std::vector<ClassTrainingRecord> ClassTrainingRecord::ReadPage(const engine::JsonReply& reply) {
    const Json* page = reply.List(reply.root(), "msg");
    if (!page)
        return {};
    std::vector<ClassTrainingRecord> records;
    for (const Json& element : *page) {
        if (!element.isObject()) {
            engine::Log::Warning("classes", reply.source() + ": a record of the page is no object");
            // Skipping shortens the result, so a record's index can differ from its place in the
            // page.
            continue;
        }
        records.push_back(ReadRecord(reply, element));
    }
    return records;
}

}  // namespace classes
