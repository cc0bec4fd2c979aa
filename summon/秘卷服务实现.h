#pragma once
// The scroll and summon service's side of what the folders below ask of it (fighter/战斗服务.h,
// control/控制服务.h, battle/秘卷服务.h): each forwards to 秘卷通灵功能::Instance and is installed
// when that object wakes and takes the handle.

void 安装秘卷服务();
