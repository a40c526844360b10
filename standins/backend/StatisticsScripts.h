#pragma once
// The statistics scripts: the upload of one finished workout. An upload with an `uploadid`
// (a client resending what it could not confirm) is stored once per user and answered "1" every
// time; one without is stored each time it arrives.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class StatisticsScripts {
public:
    explicit StatisticsScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply SaveStatistics(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
