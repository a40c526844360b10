#pragma once
// The builder of the world scene "TamsuWorldScene" (see PartnerScenes.h), from the layout of
// PartnerWorldTables.h.

namespace partner {

void BuildWorldScene();

}  // namespace partner
