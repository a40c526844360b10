#pragma once
// The scripts of the records, community, wallet and shop screens, as one group for the server.

#include "standins/backend/BackendContext.h"
#include "standins/backend/CircleScripts.h"
#include "standins/backend/RecordScripts.h"
#include "standins/backend/Router.h"
#include "standins/backend/ShopScripts.h"
#include "standins/backend/TeamScripts.h"
#include "standins/backend/WalletScripts.h"

namespace standins::backend {

class CommunityScripts {
public:
    explicit CommunityScripts(const BackendContext& context)
        : records_(context), circle_(context), teams_(context), wallet_(context), shop_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const {
        records_.Register(router);
        circle_.Register(router);
        teams_.Register(router);
        wallet_.Register(router);
        shop_.Register(router);
    }

private:
    RecordScripts records_;
    CircleScripts circle_;
    TeamScripts teams_;
    WalletScripts wallet_;
    ShopScripts shop_;
};

}  // namespace standins::backend
