#pragma once
// The partner world's script: the notice its overlay shows, the newest of the partner-world
// notices, as the "content" of the one element of "msg". It reads no input.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class PartnerWorldScripts {
public:
    explicit PartnerWorldScripts(const BackendContext& context) : context_(context) {}

    // Adds the script; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetNotice() const;

    const BackendContext& context_;
};

}  // namespace standins::backend
