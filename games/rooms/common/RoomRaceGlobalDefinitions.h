#pragma once
// The fields of RoomRaceGlobal with their initial values. Only the source file of a family's
// Global includes this header, and instantiates the class there.

#include "games/rooms/common/RoomRaceGlobal.h"

namespace rooms {

template <class Tag>
std::string RoomRaceGlobal<Tag>::gameSceneName;
template <class Tag>
float RoomRaceGlobal<Tag>::lastDistance = 0;
template <class Tag>
bool RoomRaceGlobal<Tag>::gameStart = false;
template <class Tag>
bool RoomRaceGlobal<Tag>::gameOver = false;
template <class Tag>
bool RoomRaceGlobal<Tag>::gameWin = false;
template <class Tag>
std::int32_t RoomRaceGlobal<Tag>::sceneid = 0;
template <class Tag>
TargetMode RoomRaceGlobal<Tag>::targetMode = TargetMode::Distance;
template <class Tag>
std::int32_t RoomRaceGlobal<Tag>::targetValue = 0;
template <class Tag>
float RoomRaceGlobal<Tag>::waitlength = -1;
template <class Tag>
RoomInfo RoomRaceGlobal<Tag>::totalRoomInfo;
template <class Tag>
RoomInfo RoomRaceGlobal<Tag>::myRoomInfo;

}  // namespace rooms
