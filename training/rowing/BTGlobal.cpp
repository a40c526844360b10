/*
 * Resets the state shared by the rowing screens at two depths: Init clears part of it, and
 * ResetToDefaults calls Init and then restores the remaining fields.
 */
#include "training/rowing/BTGlobal.h"

#include "engine/core/Loop.h"

namespace rowing {
namespace {

const engine::ResetHook resetBTGlobal{&BTGlobal::ResetToDefaults};

}  // namespace

void BTGlobal::Init() {
    freeBPMLevel = 0;
    targetList.clear();
    isSelfTarget = false;
    isSaveSelfData = false;
    isGetSelfData = false;
    isGetRecord = false;
    trainingTitle.clear();
    selfTrainingData.clear();
    smoothTime = 0;
    recordid.clear();
    trainingrecord.clear();
    startRecord = 0;
    lengthRecord = 0;
}

void BTGlobal::ResetToDefaults() {
    Init();
    // These values repeat the initialisers in the class, so a changed default has to be changed in
    // both places.
    selectIndex = 0;
    fingerLeft = false;
    time = 30;
    distance = 1;
    calories = 100;
    targetListSelfStr.clear();
    tIndex = 0;
    targetType = 0;
    targetValue = 0;
    targetRelax = 0;
    targetGroup = 0;
    sportDataList.clear();
    recordList.clear();
    selectRecordId = 0;
}

}  // namespace rowing
