#pragma once
// The level scripts of the shark escape, per user: "Game/GameGetBSLevel" answers the highest open
// level as the text of `msg`, and "Game/GameSaveBSLevel" stores the `locklevel` a win opened (a
// whole number from 0), never below what is stored.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class LevelScripts {
public:
    explicit LevelScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetLevel(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SaveLevel(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
