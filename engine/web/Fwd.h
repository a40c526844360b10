#pragma once
// Forward declarations of the web facility, for headers that only point to its types.

namespace engine {

class JsonReply;
class JsonValue;
class WebForm;
struct WebFormField;
class WebRequest;

}  // namespace engine
