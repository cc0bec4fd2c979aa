/*
 * Puts one stateless adapter behind three interfaces and forwards their calls to the current
 * 秘卷通灵功能 instance. 安装秘卷服务 must run before callers can reach it through them.
 */
#include "summon/秘卷服务实现.h"

#include "battle/秘卷服务.h"
#include "control/控制服务.h"
#include "fighter/战斗服务.h"
#include "summon/秘卷通灵功能.h"

namespace {

// Needs a live instance, since the pointer is dereferenced directly; 在场 is the call that tests for
// one.
秘卷通灵功能& 服务() { return *秘卷通灵功能::Instance.Get(); }

class 秘卷实现 final : public 秘卷接口, public 切人接口, public 秘卷加成接口 {
public:
    bool 在场() const override { return 秘卷通灵功能::Instance.Get() != nullptr; }
    void 充能秘卷初始化(const std::string& 秘卷名称, Character* 角色) override {
        服务().充能秘卷初始化(秘卷名称, 角色);
    }
    void 秘卷(const std::string& 秘卷名称, Character* 角色) override {
        服务().秘卷(秘卷名称, 角色);
    }
    void 受击秘卷(const std::string& 秘卷名称, Character* 角色) override {
        服务().受击秘卷(秘卷名称, 角色);
    }
    void 通灵(const std::string& 通灵名称, Character* 角色) override {
        服务().通灵(通灵名称, 角色);
    }
    void 受击通灵(const std::string& 通灵名称, Character* 角色) override {
        服务().受击通灵(通灵名称, 角色);
    }
    void 小队秘卷切人(Character* 角色) override { 服务().小队秘卷切人(角色); }
    void 小队通灵切人(Character* 角色) override { 服务().小队通灵切人(角色); }
    void 秘卷通灵加攻击(float 比例, float time, Character* 角色) override { 服务().秘卷通灵加攻击(比例, time, 角色); }
};

// Static storage keeps the address valid after 安装秘卷服务 returns.
秘卷实现 k秘卷;

}  // namespace

void 安装秘卷服务() {
    秘卷接口::安装(&k秘卷);
    切人接口::安装(&k秘卷);
    秘卷加成接口::安装(&k秘卷);
}
