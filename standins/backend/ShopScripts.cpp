/*
 * Answers the two shop list requests. Each handler reads the items of one kind inside a database
 * transaction and builds the JSON array after it, through the shared ItemJson, which forms picture
 * addresses from the address in the request.
 */
#include "standins/backend/ShopScripts.h"

#include "standins/backend/ShopTable.h"

namespace standins::backend {
namespace {

Json ItemJson(const ShopItem& item, const std::string& address, bool withTitle) {
    // An item without a picture gets an empty address instead of one that lacks a photo name.
    Json json{{"textureurl", item.picture.empty() ? "" : BackendContext::PhotoAddress(address, item.picture)},
              {"openurl", item.openurl}};
    if (withTitle)
        json["title"] = item.title;
    return json;
}

}  // namespace

void ShopScripts::Register(Router& router) const {
    router.Add("GetBannerInfo", ScriptKind::Get,
               [this](const ScriptRequest& request) { return GetBannerInfo(request); });
    router.Add("GetGoodsInfo", ScriptKind::Get,
               [this](const ScriptRequest& request) { return GetGoodsInfo(request); });
}

ScriptReply ShopScripts::GetBannerInfo(const ScriptRequest& request) const {
    const auto banners = context_.database().Transact(
        [](Connection& connection) { return ShopTable(connection).OfKind(ShopKind::Banner); });
    // Starting from an explicit array makes a shop without banners answer an empty list instead of
    // null.
    Json list = Json::array();
    for (const ShopItem& banner : banners) list.push_back(ItemJson(banner, request.address, false));
    return ScriptReply::Done(std::move(list));
}

ScriptReply ShopScripts::GetGoodsInfo(const ScriptRequest& request) const {
    const auto goods = context_.database().Transact(
        [](Connection& connection) { return ShopTable(connection).OfKind(ShopKind::Goods); });
    Json list = Json::array();
    // Only goods pass true here, so banners carry no "title" key at all.
    for (const ShopItem& item : goods) list.push_back(ItemJson(item, request.address, true));
    return ScriptReply::Done(std::move(list));
}

}  // namespace standins::backend
