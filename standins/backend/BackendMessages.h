/*
 * Holds the message texts as inline constants, so that many sources can include them; they go out
 * in JSON labelled UTF-8, so the file must stay UTF-8 and be compiled as such.
 */
#pragma once
// The texts of the stand-in's replies. Refusals reach the user as a tip, so they are written as
// the back end's own messages to its users.

#include <string_view>

namespace standins::backend::messages {

// Followed by the field's name.
inline constexpr std::string_view kMissingField = "缺少参数: ";
inline constexpr std::string_view kNotUtf8 = "参数不是有效的UTF-8文本: ";
// Takes a field's name after it too, hence the colon and space at its end.
inline constexpr std::string_view kBadNumber = "数据格式错误: ";

inline constexpr std::string_view kSessionInvalid = "登录已失效,请重新登录";
inline constexpr std::string_view kBadAppkey = "应用密钥无效";
inline constexpr std::string_view kCodeSent = "验证码已发送";
inline constexpr std::string_view kCodeNone = "请先获取验证码";
inline constexpr std::string_view kCodeWrong = "验证码错误";
inline constexpr std::string_view kCodeExpired = "验证码已过期,请重新获取";
inline constexpr std::string_view kCodeTriesUsed = "验证码错误次数过多,请重新获取";
// The text names a wait of one minute, the span of SmsRates::perPhoneMinute; the next one names an
// hour, as perPhoneHour does. Change a span and its text together.
inline constexpr std::string_view kCodeTooSoon = "获取验证码过于频繁,请一分钟后再试";
inline constexpr std::string_view kCodePhoneLimit = "该手机号获取验证码次数过多,请一小时后再试";
// Names no length of wait, unlike the two limits per number.
inline constexpr std::string_view kCodeClientLimit = "获取验证码次数过多,请稍后再试";
inline constexpr std::string_view kLoginDone = "登录成功";
inline constexpr std::string_view kNotRegistered = "用户未注册";
inline constexpr std::string_view kLoggedOff = "已退出登录";
inline constexpr std::string_view kRegistered = "注册成功";
inline constexpr std::string_view kPhoneTaken = "该手机号已注册";
inline constexpr std::string_view kWxTaken = "该微信已注册";
inline constexpr std::string_view kPhotoFormat = "头像只支持JPEG或PNG图片";
inline constexpr std::string_view kSaved = "保存成功";
inline constexpr std::string_view kAlreadySaved = "该记录已保存";
inline constexpr std::string_view kDeletionSubmitted = "注销申请已提交";
inline constexpr std::string_view kWxCodeInvalid = "微信授权码无效";
// Tells the user to log in again, where the text before it only calls the code invalid.
inline constexpr std::string_view kWxGrantInvalid = "微信授权已失效,请重新登录";
inline constexpr std::string_view kWxTicketDone = "ok";

// From here on the texts answer HTTP faults: BackendServer picks them by status, in this order
// 404, 405, 413, 411, 431, 408, 400 and 500. The one for 400 also serves a status without a text
// of its own.
inline constexpr std::string_view kNotFound = "接口不存在";
inline constexpr std::string_view kWrongMethod = "请求方式不支持";
inline constexpr std::string_view kTooLarge = "请求内容过大";
inline constexpr std::string_view kLengthRequired = "请求须注明内容长度";
inline constexpr std::string_view kHeadTooLarge = "请求头过大";
inline constexpr std::string_view kTimeout = "请求超时";
inline constexpr std::string_view kBadRequest = "请求格式错误";
inline constexpr std::string_view kServerError = "服务器内部错误";

}  // namespace standins::backend::messages
