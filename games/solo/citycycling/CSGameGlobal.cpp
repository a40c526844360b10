/*
 * Holds the built-in texts and the reset of the shared race state. DrawNames picks rivals from
 * totalNames, and CSGameUIControl reads the landmark lists by city and index. The reset touches
 * only the changing state, as the lists are constant.
 */
#include "games/solo/citycycling/CSGameGlobal.h"

#include "engine/core/Loop.h"

namespace citycycling {
namespace {

// Hands the reset to the engine through a file-level object, so no other code has to register it.
const engine::ResetHook resetCSGameGlobal{&CSGameGlobal::ResetToDefaults};

}  // namespace

void CSGameGlobal::ResetToDefaults() {
    // These values repeat the initializers in the header; change both together.
    gameStart = false;
    gameOver = false;
    gameSceneName.clear();
    lastDistance = 0;
}

// The first text appears again at index 19, which doubles its weight in DrawNames.
const std::vector<std::string> CSGameGlobal::totalNames = {
    "风一样的少年", "骑行达人", "晨风单车俱乐部", "城西骑友会", "踏浪者",     "山城车队",     "小飞侠",
    "追风人",       "健身工坊", "东湖体育会",     "铁腿阿强",   "绿道行者",   "快乐骑行社",   "海滨单车行",
    "晓明",         "阿杰",     "丽丽",           "星光健身馆", "北城飞轮队", "风一样的少年", "夜骑小分队",
    "百川运动",     "蓝鲸体育", "江南骑士",       "青山户外",   "奔跑的蜗牛", "志远",         "朝阳骑行团",
    "金牛动感单车", "云端车手", "老街单车铺",
};

// A landmark's index selects both its title and its content, so entries must be added, removed or
// reordered in both lists together.
const std::vector<std::string> CSGameGlobal::buildingTitlesBJ = {"城楼广场", "古城钟楼", "湖畔园林",
                                                                 "体育中心"};
// Adjacent literals join into one text, and only a comma ends an entry. Dropping one would merge
// two landmarks and shift those after it.
const std::vector<std::string> CSGameGlobal::buildingContentsBJ = {
    "城楼广场位于城市中轴线的正中，东西宽约五百米，南北长近九百米，可容纳数十万人集会。"
    "广场始建于六百多年前，几经扩建，四周环绕着博物馆、纪念堂与古老的城门。\n"
    "清晨的升旗仪式吸引着来自各地的游客。",
    "古城钟楼建于明代，通高四十余米，是城中最高的古建筑之一。楼内悬挂的大钟重达六十余吨，"
    "旧时以钟声报时，声传十余里。\n如今钟楼修缮一新，登楼可俯瞰四周的胡同与院落。",
    "湖畔园林占地约三百公顷，其中水面约占四分之三，是保存完好的皇家园林。"
    "园中长廊绵延七百余米，廊内彩绘故事画数以万计。\n春日泛舟湖上，可见远山、古塔与垂柳相映成趣。",
    "体育中心建于本世纪初，主体育场外形如同编织的鸟巢，可容纳近九万名观众。"
    "这里曾举办过盛大的国际运动会开幕式。\n夜晚灯光亮起，场馆与一旁的水立方交相辉映，是骑行夜游的热门去处。",
};

const std::vector<std::string> CSGameGlobal::buildingTitlesQD = {"海滨栈桥", "老城教堂"};
const std::vector<std::string> CSGameGlobal::buildingContentsQD = {
    "海滨栈桥始建于一百多年前，是城市最早的码头之一，桥身自海岸向海中延伸四百余米。"
    "桥的尽头建有一座八角回澜阁，碧瓦红柱，与海天相接。\n涨潮时海浪拍打桥墩，海鸥成群掠过，风景别致。",
    "老城教堂坐落在城中的小山坡上，建于上世纪三十年代，两座钟塔高约五十六米。"
    "教堂采用花岗岩砌筑，红色的尖顶在绿树间格外醒目。\n周边的老街保留着大量欧式建筑，是摄影爱好者的必到之地"
    "。",
};

// CSBuildTrigger's index points into this order, so moving an entry changes what the placed zones
// show.
const std::vector<std::string> CSGameGlobal::buildingTitlesSC = {"宽窄巷子", "熊猫基地", "古蜀都江堰",
                                                                 "锦里古街"};
const std::vector<std::string> CSGameGlobal::buildingContentsSC = {
    "宽窄巷子由宽巷子、窄巷子和井巷子三条平行的老街组成，街区内有四十多座清末民初的四合院。"
    "青砖黛瓦之间，茶馆、小吃与手工艺店铺林立。\n漫步其中，可以体会到悠闲自在的老城生活。",
    "熊猫基地位于城北的斧头山，占地约一百公顷，是大熊猫繁育研究的重要场所。"
    "园区内竹林茂密，模拟了大熊猫的野外生存环境，生活着上百只大熊猫和小熊猫。\n清晨时分熊猫最为活跃，是观赏的"
    "最佳时间。",
    "古蜀都江堰修建于两千多年前，是世界上年代久远、唯一留存并仍在使用的无坝引水工程。"
    "鱼嘴分水、飞沙堰泄洪、宝瓶口引水，三者相互配合，灌溉着成都平原千万亩良田。",
    "锦里古街全长约五百五十米，依傍着千年古祠而建，以秦汉三国时期的建筑风格为特色。"
    "街上汇集了各式川味小吃、皮影与蜀锦等传统手艺。\n夜幕降临，红灯笼次第亮起，古街更显热闹。",
};

}  // namespace citycycling
