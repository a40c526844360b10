#pragma once
// The partner world's scenes and templates, and the family's registration.
//
//   "TamsuLoadingScene"   the kit's loading screen, loading "TamsuWorldScene".
//   "TamsuWorldScene"     the world: terrain, the lake with its "Water" trigger, borders tagged
//                         "Border", GameColliders, the four own avatars, three start groups, the
//                         camera, the client and its GameClient, the controller, the overlay with
//                         the offline indicator, the join banner, the online list, OtherLogin and
//                         the exit panel, and the music.
//   "PartnerNetPlayer0".."3"  the remote-avatar templates by avatar type, tagged "NetPlayer".
//   "PartnerOnlineRow", "PartnerShuiHua", "PartnerPengZhuang"  a row of the online list, a
//                         paddle's splash, the touch effect of a red packet.
//   "PartnerChatLine", "PartnerWinnerLine", "PartnerHongBao"  a chat line and a winner line of
//                         the overlay, a shown red packet with its trigger tagged "hongbao".

namespace partner {

struct PartnerScenes {
    static constexpr const char* loadingScene = "TamsuLoadingScene";
    static constexpr const char* worldScene = "TamsuWorldScene";
    static constexpr const char* netPlayerPrefix = "PartnerNetPlayer";
    static constexpr const char* onlineRow = "PartnerOnlineRow";
    static constexpr const char* splash = "PartnerShuiHua";
    static constexpr const char* packetEffect = "PartnerPengZhuang";
    static constexpr const char* chatLine = "PartnerChatLine";
    static constexpr const char* winnerLine = "PartnerWinnerLine";
    static constexpr const char* redPacket = "PartnerHongBao";
};

// Registers the family's scenes and templates.
void Register();

}  // namespace partner
