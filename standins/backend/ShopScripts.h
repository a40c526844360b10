#pragma once
// The shop scripts: the banner and the goods lists, each a list of pictures with the address
// they open (goods also with a title), in their stored order.

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class ShopScripts {
public:
    explicit ShopScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply GetBannerInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply GetGoodsInfo(const ScriptRequest& request) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
