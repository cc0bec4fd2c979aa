#pragma once
// The battle's side of the services fighter/ and control/ ask for (fighter/战斗服务.h,
// control/控制服务.h): each forwards to the director's or the HUD's Instance, and each is
// installed by its object when it wakes and takes that handle.

void 安装战斗服务();
void 安装面板服务();
