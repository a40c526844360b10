#pragma once
// The record list of a family (BikeClassGetData, SkiClassGetData): five of the user's class
// records a page, each row with its class name and date; a row opens its record in the detail
// view. Whenever the list is shown it fetches the page at BikeClassGlobal.startRecord (the page
// last shown, kept between visits, but the first page for a user who was not the last to list);
// the page buttons turn the pages. While nothing arrives, or on a network error, it shows its
// no-records panel.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "games/common/ObjectSwitch.h"
#include "training/classes/ClassFamily.h"

namespace classes {

template <class Family>
class ClassGetData : public engine::Component {
public:
    static inline engine::InstanceSlot<ClassGetData> Instance;

    engine::Ref<engine::GameObject> haveData;
    engine::Ref<engine::GameObject> noData;
    // The rows of one page: children "LabelClass" and "LabelDate", and "SpriteBg" with the row's
    // BikeClassButtonSelectRecord.
    gamekit::ObjectList list;

    // Fetches the page at startRecord.
    void Fetch();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void FillRows() const;
};

using BikeClassGetData = ClassGetData<BikeFamily>;
using SkiClassGetData = ClassGetData<SkiFamily>;

extern template class ClassGetData<BikeFamily>;
extern template class ClassGetData<SkiFamily>;

}  // namespace classes
