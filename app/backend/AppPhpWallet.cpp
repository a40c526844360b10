// AppPhp: the wallet's balances, withdrawal and records, and the shop's banner and goods. Their
// reply tables are filled in with the views that receive them.

#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/PhpEndpoint.h"
#include "app/state/AppGlobal.h"
#include "engine/web/JsonReply.h"

engine::Routine AppPhp::GetAccountInfo() {
    return Send({.address = &AppUrl::getAccountInfoUrl, .form = UserForm(), .refusal = PhpRefusal::Silent});
}

engine::Routine AppPhp::WithdrawWX(std::string money) {
    return Send({
        .address = &AppUrl::withdrawWXUrl,
        .form =
            [money] {
                return engine::WebForm()
                    .Add("userid", AppGlobal::userid)
                    .Add("openid", AppGlobal::wxOpenid)
                    .Add("wxname", AppGlobal::wxname)
                    .Add("money", money);
            },
    });
}

engine::Routine AppPhp::GetIncomeRecord() {
    return Send({.address = &AppUrl::getIncomRecordUrl, .form = UserForm(), .refusal = PhpRefusal::Hide});
}

engine::Routine AppPhp::GetWithdrawRecord() {
    return Send({.address = &AppUrl::getWithdrawRecordUrl, .form = UserForm(), .refusal = PhpRefusal::Hide});
}

engine::Routine AppPhp::GetBanner() {
    return Send({.address = &AppUrl::getBannerUrl, .refusal = PhpRefusal::Silent});
}

engine::Routine AppPhp::GetGoods() {
    return Send({.address = &AppUrl::getGoodsUrl, .refusal = PhpRefusal::Silent});
}
