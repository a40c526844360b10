#pragma once
// The texts of the replies of the records, community, wallet and shop scripts. Refusals reach the
// user as a tip, so they are written as the back end's own messages to its users.

#include <string_view>

namespace standins::backend::messages {

inline constexpr std::string_view kTextEmpty = "请输入内容";
// Followed by the limit and kTooLongEnd.
inline constexpr std::string_view kTooLong = "内容过长,最多";
inline constexpr std::string_view kTooLongEnd = "个字";
inline constexpr std::string_view kNoMore = "没有更多了";

inline constexpr std::string_view kBadDeviceType = "设备类型无效";
inline constexpr std::string_view kBadDateType = "统计周期无效";
inline constexpr std::string_view kNoNotice = "暂无消息";
inline constexpr std::string_view kNoNewNotice = "没有新消息";
inline constexpr std::string_view kNewNotice = "有新消息";
inline constexpr std::string_view kFeedbackTaken = "感谢您的反馈";

inline constexpr std::string_view kArticleNotFound = "文章不存在";
inline constexpr std::string_view kPostNotFound = "动态不存在或已删除";
inline constexpr std::string_view kPostEmpty = "请先输入任意内容或图片";
inline constexpr std::string_view kPostCreated = "发布成功";
inline constexpr std::string_view kCommented = "评论成功";
inline constexpr std::string_view kNotOwnPost = "只能删除自己的动态";
inline constexpr std::string_view kPostDeleted = "删除成功";
inline constexpr std::string_view kPhotoNotPicture = "图片只支持JPEG或PNG格式";

inline constexpr std::string_view kNoTeam = "您还没有加入战队";
inline constexpr std::string_view kTeamNotFound = "战队不存在";
inline constexpr std::string_view kNotMember = "您不是该战队成员";
inline constexpr std::string_view kNotOwner = "只有队长可以修改战队名称";
// Followed by the user id that is not known.
inline constexpr std::string_view kMemberUnknown = "用户不存在: ";
inline constexpr std::string_view kNoMembers = "请至少选择一名队员";
inline constexpr std::string_view kTooManyMembers = "队员人数超过上限";
inline constexpr std::string_view kTeamCreated = "创建成功";
inline constexpr std::string_view kTeamRenamed = "修改成功";
inline constexpr std::string_view kTeamQuit = "已退出战队";
inline constexpr std::string_view kMessageSent = "发送成功";
inline constexpr std::string_view kNoOtherUsers = "暂无可邀请的用户";

inline constexpr std::string_view kWxNotBound = "请先绑定微信";
inline constexpr std::string_view kWxNotYours = "提现只能到账本人绑定的微信";
inline constexpr std::string_view kBadAmount = "请输入正确的提现金额";
inline constexpr std::string_view kAmountTooSmall = "提现金额不能少于1元";
inline constexpr std::string_view kBalanceLow = "可提现余额不足";
inline constexpr std::string_view kWithdrawSubmitted = "提现申请已提交";

}  // namespace standins::backend::messages
