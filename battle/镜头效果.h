// The screen effects a fighter's moves and effects call by frame: shakes and camera reset through
// the battle director, blur, inversion, ripple and greyscale on the main camera. Each does nothing when
// there is no director or no main camera (a bare test scene, a battle being torn down).
#pragma once

#include <string>

#include "battle/战斗通用事件.h"
#include "state/RadialBlur.h"

namespace 镜头效果 {

inline void 抖动(抖动类型值 类型, int 参数) {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->屏幕抖动(类型, 参数);
}

inline void 镜头恢复() {
    if (战斗通用事件* d = 战斗通用事件::Instance.Get()) d->镜头恢复();
}

inline void 径向模糊(float 强度, float 时间) {
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->径向模糊(强度, 时间);
}

inline void 反色(float 时间) {
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->反色(时间);
}

inline void 波动(float 时间, float 波动等级) {
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->波动(时间, 波动等级);
}

inline void 黑白化(float 时间) {
    if (RadialBlur* blur = RadialBlur::OnMainCamera()) blur->黑白化(时间);
}

}  // namespace 镜头效果
