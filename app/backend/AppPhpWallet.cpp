// AppPhp: the wallet's balances, withdrawal and records, and the shop's banner and goods. Each of
// the four lists is replaced by every answer that is not a refusal.

#include <optional>
#include <string>
#include <vector>

#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/BackendReply.h"
#include "app/backend/CommunityViews.h"
#include "app/backend/Money.h"
#include "app/backend/PhpEndpoint.h"
#include "app/backend/PhpShell.h"
#include "app/backend/ReplyList.h"
#include "app/state/AppGlobal.h"
#include "engine/web/JsonReply.h"

namespace {

using engine::JsonReply;
using Json = JsonReply::Json;
using Null = JsonReply::Null;

// An element that lacks either text yields no record, and ReplaceFromMsg then reports false, so
// the view is not told to show the list.
std::optional<CommunityViews::IncomeInfo> ReadIncome(const JsonReply& reply, const Json& element) {
    const auto addtime = reply.Text(element, "addtime");
    const auto money = reply.Text(element, "money");
    if (!addtime || !money)
        return std::nullopt;
    return CommunityViews::IncomeInfo{*addtime, *money};
}

std::optional<CommunityViews::WithdrawInfo> ReadWithdrawal(const JsonReply& reply, const Json& element) {
    const auto addtime = reply.Text(element, "addtime");
    const auto money = reply.Text(element, "money");
    const auto processed = reply.Text(element, "processed");
    if (!addtime || !money || !processed)
        return std::nullopt;
    // The braces fill the struct by position, so this order must stay that of WithdrawInfo: the
    // text of `processed` lands in its `state`, where "0" means still being processed.
    return CommunityViews::WithdrawInfo{*addtime, *money, *processed};
}

// Only the link and the picture are set; the other fields of GoodsInfo stay empty. ReadGoods
// builds on this, so a key demanded here is demanded of goods too.
std::optional<CommunityViews::GoodsInfo> ReadBanner(const JsonReply& reply, const Json& element) {
    const auto textureurl = reply.Text(element, "textureurl");
    const auto openurl = reply.Text(element, "openurl");
    if (!textureurl || !openurl)
        return std::nullopt;
    CommunityViews::GoodsInfo banner;
    banner.openurl = *openurl;
    banner.textureurl = *textureurl;
    return banner;
}

std::optional<CommunityViews::GoodsInfo> ReadGoods(const JsonReply& reply, const Json& element) {
    std::optional<CommunityViews::GoodsInfo> goods = ReadBanner(reply, element);
    const auto title = reply.Text(element, "title");
    if (!goods || !title)
        return std::nullopt;
    goods->title = *title;
    return goods;
}

// Empties the view's list and fills it from the list in `msg` (null: none); true when every
// element was read.
template <class Record, class Read>
bool ReplaceFromMsg(const JsonReply& reply, std::vector<Record>& target, Read read) {
    // The clearing comes first, so no record of an earlier answer survives beside the new ones,
    // and the list stays empty when `msg` gives no list.
    target.clear();
    const Json* list = reply.List(reply.root(), "msg", Null::ReadsAsDefault);
    // The null test must precede the dereference. The lambda adds `reply` to each call, because
    // the readers take two arguments while Append passes one element.
    return list &&
           ReplyList::Append(*list, target, [&](const Json& element) { return read(reply, element); });
}

void TakeAccountInfo(const JsonReply& reply) {
    // A null `msg` ends here, before Object is asked for it, and leaves the view's figures as they
    // were.
    if (JsonReply::IsNull(reply.root(), "msg"))
        return;
    const Json* msg = reply.Object(reply.root(), "msg");
    if (!msg)
        return;
    const auto current = reply.Text(*msg, "currentAccount");
    const auto total = reply.Text(*msg, "totalAccount");
    const auto today = reply.Text(*msg, "todayAccount");
    // All three amounts are needed, so the view never gets a mixture of new and missing figures.
    if (!current || !total || !today)
        return;
    // The wallet view lies beneath the withdrawal view that may have asked.
    if (CommunityViews::Account* view = CommunityViews::account.get())
        view->SetAccountInfo(*current, *total, *today);
}

void TakeIncome(const JsonReply& reply) {
    // The slot is read when the answer arrives, not when the request is sent, since the view may
    // have closed in between. With no view, the `&&` stops before `recordlist` is touched.
    CommunityViews::IncomeRecord* view = CommunityViews::incomeRecord.get();
    if (view && ReplaceFromMsg(reply, view->recordlist, &ReadIncome))
        view->ShowRecord();
}

void TakeWithdrawals(const JsonReply& reply) {
    CommunityViews::WithdrawRecord* view = CommunityViews::withdrawRecord.get();
    if (view && ReplaceFromMsg(reply, view->recordlist, &ReadWithdrawal))
        view->ShowRecord();
}

}  // namespace

engine::Routine AppPhp::GetAccountInfo() {
    return Send({
        .address = &AppUrl::getAccountInfoUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Silent,
        .reply = &TakeAccountInfo,
    });
}

// Both lambdas keep their own copy of `money`: the form sends the text unchanged, and the reply
// turns that same text into cents for the view.
engine::Routine AppPhp::WithdrawWX(std::string money) {
    return Send({
        .address = &AppUrl::withdrawWXUrl,
        .form =
            [client = engine::Ref<AppPhp>(this), money] {
                // AppGlobal and the token are read when this lambda runs, so the form carries
                // their values of that moment; `money` is the text captured at the call.
                engine::WebForm form;
                form.Add("userid", AppGlobal::userid)
                    .Add("openid", AppGlobal::wxOpenid)
                    .Add("wxname", AppGlobal::wxname)
                    .Add("money", money);
                // The grant of the messaging-service profile that bound the wallet in this run
                // lets the back end tie that identity to the user before it pays to it.
                if (client && !client->wxtoken_.empty())
                    form.Add(kWxTokenField, client->wxtoken_);
                return form;
            },
        .reply =
            [money](const JsonReply& reply) {
                // Called before the refusal test, so a refused withdrawal reaches TipMsg as well
                // as an accepted one.
                PhpShell::TipMsg(reply);
                if (BackendReply::Refused(reply))
                    return;
                // For "12.5" the view gets 1250. A text that Money rejects ends here without a
                // call to the view.
                const std::optional<std::int64_t> cents = Money::Cents(money);
                if (!cents)
                    return;
                if (CommunityViews::Withdraw* view = CommunityViews::withdraw.get())
                    view->RefreshAccount(*cents);
            },
    });
}

engine::Routine AppPhp::GetIncomeRecord() {
    return Send({
        .address = &AppUrl::getIncomRecordUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Hide,
        .reply = &TakeIncome,
    });
}

engine::Routine AppPhp::GetWithdrawRecord() {
    return Send({
        .address = &AppUrl::getWithdrawRecordUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Hide,
        .reply = &TakeWithdrawals,
    });
}

// Sends no form. Its answer touches `bannerlist` alone and that of GetGoods touches `goodslist`
// alone, so the two may be answered in either order.
engine::Routine AppPhp::GetBanner() {
    return Send({
        .address = &AppUrl::getBannerUrl,
        .refusal = PhpRefusal::Silent,
        .reply =
            [](const JsonReply& reply) {
                CommunityViews::Shop* view = CommunityViews::shop.get();
                if (view && ReplaceFromMsg(reply, view->bannerlist, &ReadBanner))
                    view->SetBanner();
            },
    });
}

engine::Routine AppPhp::GetGoods() {
    return Send({
        .address = &AppUrl::getGoodsUrl,
        .refusal = PhpRefusal::Silent,
        .reply =
            [](const JsonReply& reply) {
                CommunityViews::Shop* view = CommunityViews::shop.get();
                if (view && ReplaceFromMsg(reply, view->goodslist, &ReadGoods))
                    view->SetGoods();
            },
    });
}
