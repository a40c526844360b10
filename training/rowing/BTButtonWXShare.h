#pragma once
// Shares the target run's result: the kit's screenshot share (gamekit::CommonButtonWXShare) under
// the target run's own file name, "BoatTargetShare.png", logged under the family's tag. A second
// click while a share runs starts another that writes the same file again.

#include <string>

#include "games/common/CommonButtonWXShare.h"

namespace rowing {

class BTButtonWXShare : public gamekit::CommonButtonWXShare {
public:
    static constexpr const char* kFileName = "BoatTargetShare.png";

    BTButtonWXShare() : CommonButtonWXShare(kFileName, "rowing") {}

    // The path the screenshot is written to.
    [[nodiscard]] static std::string SharePath() { return SharePathOf(kFileName); }
};

}  // namespace rowing
