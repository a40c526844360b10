// libFuzzer target of the class-record readers: a reply of the record-list script read as a page
// of records, each record's four list texts read back as lists, and the input itself read as a
// list text. Whatever the bytes, reading ends with records and lists (maybe empty) and log lines,
// never a crash or a hang.
//
// Links with training_classes, engine_web, engine_text and engine_core. Seeds:
// tests/fixtures/fuzz/class_record/.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"
#include "training/classes/ClassListText.h"
#include "training/classes/ClassTrainingRecord.h"

namespace {

void ReadLists(const classes::ClassTrainingRecord& record) {
    (void)classes::ClassListText::ReadFloats(record.powerlist, "powerlist");
    (void)classes::ClassListText::ReadInts(record.powerlisttime, "powerlisttime");
    (void)classes::ClassListText::ReadFloats(record.heartlist, "heartlist");
    (void)classes::ClassListText::ReadInts(record.heartlisttime, "heartlisttime");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The log lines the readers write are not what is fuzzed; keep them out of the output.
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<engine::JsonReply> reply =
            engine::JsonReply::Parse(text, "GetUserBikeClassTrainingRecord"))
        for (const classes::ClassTrainingRecord& record : classes::ClassTrainingRecord::ReadPage(*reply))
            ReadLists(record);
    (void)classes::ClassListText::ReadFloats(text, "fuzz");
    (void)classes::ClassListText::ReadInts(text, "fuzz");
    quiet.Clear();
    return 0;
}
