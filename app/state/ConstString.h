/*
 * Supplies user-facing texts as string literals, which live as long as the program, so a caller
 * may keep the pointer without copying. The one text that depends on configuration is put together
 * by a function that returns its own string.
 */
#pragma once
// The fixed message texts and captions of the message layer. A view passes the text itself.

#include <string>

#include "app/state/AppSettings.h"

class ConstString {
public:
    static constexpr const char* serverErrorMsg = "连接服务器异常,请检查网络.";
    static constexpr const char* Ensure = "确定";
    static constexpr const char* Cancel = "取消";
    // The text sends the user to the update check in the settings or to the message bar of the
    // workout screen, so it has to change when either of those places is moved or renamed.
    static constexpr const char* UpdateTips =
        "有新版本啦~，如需更新,请至设置-检查更新或运动界面消息栏查看更新信息！";
    static constexpr const char* NoUpdateTips = "已是最新版本";
    static constexpr const char* Known = "我知道了~";
    static constexpr const char* PleaseConnectDevice = "请先连接设备";
    static constexpr const char* PleaseInput = "请先输入任意内容";
    static constexpr const char* NotConnect = "硬件设备未连接，请检查";
    static constexpr const char* Saving = "保存数据中";
    static constexpr const char* ConnectFail = "连接失败";
    static constexpr const char* RestingHREmpty = "静息心率不能为空";
    static constexpr const char* PleaseInputFeedback = "请先输入要反馈的问题";
    static constexpr const char* InputPhone = "请输入手机号";
    static constexpr const char* InputPhoneAndCode = "请输入手机号和验证码";
    static constexpr const char* InputAnyOrTexture = "请先输入任意内容或图片";
    static constexpr const char* IfBack = "是否确定返回?";
    // The limits 1 and 20 are written into the text itself; a change to the accepted nickname
    // length must be made here too.
    static constexpr const char* NameLength = "请输入昵称长度在1-20位";
    static constexpr const char* YearError = "请输入正确的年份";
    static constexpr const char* MonthError = "请输入正确的月份";
    static constexpr const char* DayError = "请输入正确的日期";
    static constexpr const char* BirthdayError = "请先完整输入生日";
    static constexpr const char* HeightError = "请先输入身高";
    static constexpr const char* WeightError = "请先输入体重";
    static constexpr const char* CityError = "请先输入城市";
    static constexpr const char* GroupError = "请输入战队名称";
    static constexpr const char* CreateSuccess = "创建成功";
    static constexpr const char* IfDelete = "是否确定删除?";
    static constexpr const char* FunctionToBeContinue = "该功能暂未开放";
    static constexpr const char* DownloadCompelete = "下载完毕";
    static constexpr const char* DownloadFail = "下载失败";
    static constexpr const char* LoadFail = "加载失败";
    static constexpr const char* ClearData = "数据已清除";
    static constexpr const char* AgreeFirst = "请先同意用户协议和隐私政策";
    // Followed by the customer-service number, which is a setting: see IfDeleteAccount().
    static constexpr const char* IfDeleteAccountPrefix =
        "注销账号会丢失该账号下所有信息内容，确定注销请联系人工客服，电话：";
    // Despite their names, this text and the next speak of a submission that succeeded or failed,
    // not of a deletion, so they do not suit a place where something was really deleted.
    static constexpr const char* DeleteSuccess = "提交成功";
    static constexpr const char* DeleteFail = "提交失败";
    static constexpr const char* IfQuit = "是否确定退出?";
    static constexpr const char* WXCancelLogin = "取消登录";
    static constexpr const char* WXDeniedLogin = "拒绝登录";
    static constexpr const char* WXQrcodeFail = "扫码登录失败";
    static constexpr const char* WXGetUserInfoFail = "获得用户微信信息失败";

    // The account-deletion question with the configured customer-service number.
    [[nodiscard]] static std::string IfDeleteAccount() {
        // Built anew on each call, so a number changed by AppSettings::Reload() shows up the next
        // time the question is asked. The first use of the settings may read the file here. With
        // no number configured the question simply ends after the prefix's colon.
        return std::string(IfDeleteAccountPrefix) + AppSettings::Current().customerServicePhone;
    }

    // Everything here is static, so there is nothing an instance could hold.
    ConstString() = delete;
};
