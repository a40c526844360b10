// The reply reader on any bytes: parsing must end cleanly, and every value of an accepted reply
// must read without fault, through every reader of JsonReply.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"

namespace {

using engine::JsonReply;
using engine::JsonValue;

constexpr JsonReply::Null kNullModes[] = {JsonReply::Null::Fails, JsonReply::Null::ReadsAsDefault};

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The elements that indexing is checked on; indexing walks the list, so long lists would be slow.
constexpr std::size_t kIndexedElements = 64;

void ReadAll(const JsonReply& reply, const JsonValue& value) {
    std::size_t count = 0;
    for (const JsonValue& child : value) {
        if (value.isList() && count < kIndexedElements)
            Check(&value[count] == &child);
        ++count;
        if (value.isObject()) {
            // A key finds a member under that key: this one or a later one of the same key.
            const JsonValue* found = value.Find(child.key());
            Check(found != nullptr && found->key() == child.key() && found >= &child);
            for (const JsonReply::Null null : kNullModes) {
                (void)reply.Text(value, child.key(), null);
                (void)reply.List(value, child.key(), null);
            }
            (void)reply.Int(value, child.key());
            (void)reply.Float(value, child.key());
            (void)reply.Object(value, child.key());
        }
        (void)reply.AsText(child);
        ReadAll(reply, child);
    }
    Check(count == value.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Failed reads are logged; the log is not what is tested here.
    engine::Log::SetSink([](const engine::LogLine&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto reply = JsonReply::Parse(body, "fuzz")) {
        Check(reply->root().isObject());
        ReadAll(*reply, reply->root());
    }
    return 0;
}
