#include "fighter/命中记录.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Time.h"
#include "engine/Animator.h"
#include "fighter/Character.h"
#include "fighter/攻击特效脚本.h"

namespace {

struct 关闭 {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The trace file opened by 开始; null when the variable was unset or the file cannot be written (a
// trace is a diagnosis, so the battle goes on without it).
std::unique_ptr<std::FILE, 关闭>& 文件() {
    static std::unique_ptr<std::FILE, 关闭> file;
    return file;
}

}  // namespace

void 命中记录::开始() {
    const char* path = std::getenv("INKSTORM_HIT_TRACE");
    文件().reset(path && *path ? std::fopen(path, "w") : nullptr);
}

void 命中记录::记录(const Character& 攻击方, const 攻击特效脚本* 特效, const Character& 目标, const std::string& 说明,
                    int 伤害) {
    std::FILE* f = 文件().get();
    if (!f) return;
    std::string clip = 攻击方.当前片段名();
    if (const engine::Animator* animator = 特效 ? 特效->特效动画.Get() : nullptr) clip.append("/").append(animator->CurrentStateName());
    std::fprintf(f, "frame %llu %s %s %s damage %d -> %s hp %d\n",
                 static_cast<unsigned long long>(engine::Time::frameCount()), 攻击方.角色名称.c_str(), clip.c_str(),
                 说明.empty() ? "(no label)" : 说明.c_str(), 伤害, 目标.角色名称.c_str(), 目标.当前血量);
    std::fflush(f);
}
