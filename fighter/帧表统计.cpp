#include "fighter/帧表统计.h"

#include <map>

namespace {

struct 表记录 {
    std::vector<int> 次数;
    std::vector<std::string> 名称;
    std::vector<std::string> 下属;
};

struct 全部记录 {
    std::map<std::string, 表记录, std::less<>> 表;
    std::map<const void*, std::string> 框表;
    std::string_view 当前;
};

全部记录& 全部() {
    static 全部记录 all;
    return all;
}

表记录& 取(std::string_view 表名) {
    auto& tables = 全部().表;
    auto it = tables.find(表名);
    if (it == tables.end()) it = tables.emplace(std::string(表名), 表记录{}).first;
    return it->second;
}

const 表记录* 找(std::string_view 表名) {
    auto& tables = 全部().表;
    auto it = tables.find(表名);
    return it == tables.end() ? nullptr : &it->second;
}

}  // namespace

bool 帧表统计::登记(std::string_view 表名, int 行数) {
    auto& tables = 全部().表;
    const bool fresh = tables.find(表名) == tables.end();
    表记录& t = 取(表名);
    if (行数 > static_cast<int>(t.次数.size())) t.次数.resize(行数, 0);
    return fresh;
}

void 帧表统计::记录(std::string_view 表名, int 行号) {
    if (行号 < 0) return;
    表记录& t = 取(表名);
    if (行号 >= static_cast<int>(t.次数.size())) t.次数.resize(行号 + 1, 0);
    ++t.次数[行号];
}

int 帧表统计::次数(std::string_view 表名, int 行号) {
    const 表记录* t = 找(表名);
    if (!t || 行号 < 0 || 行号 >= static_cast<int>(t->次数.size())) return 0;
    return t->次数[行号];
}

int 帧表统计::行数(std::string_view 表名) {
    const 表记录* t = 找(表名);
    return t ? static_cast<int>(t->次数.size()) : -1;
}

std::vector<int> 帧表统计::未触发(std::string_view 表名) {
    std::vector<int> out;
    const 表记录* t = 找(表名);
    if (!t) return out;
    for (std::size_t i = 0; i < t->次数.size(); ++i)
        if (t->次数[i] == 0) out.push_back(static_cast<int>(i));
    return out;
}

void 帧表统计::命名(std::string_view 表名, int 行号, std::string 名称) {
    if (行号 < 0) return;
    表记录& t = 取(表名);
    if (行号 >= static_cast<int>(t.名称.size())) t.名称.resize(行号 + 1);
    t.名称[行号] = std::move(名称);
}

std::string 帧表统计::行名(std::string_view 表名, int 行号) {
    const 表记录* t = 找(表名);
    if (!t || 行号 < 0 || 行号 >= static_cast<int>(t->名称.size())) return "";
    return t->名称[行号];
}

std::string 帧表统计::登记框表(const void* 表, int 行数, bool& 新) {
    全部记录& all = 全部();
    auto it = all.框表.find(表);
    新 = it == all.框表.end();
    if (!新) return it->second;
    表记录& parent = 取(all.当前);
    std::string name = std::string(all.当前) + "/框表" + std::to_string(parent.下属.size() + 1);
    parent.下属.push_back(name);
    all.框表.emplace(表, name);
    登记(name, 行数);
    return name;
}

std::vector<std::string> 帧表统计::下属表(std::string_view 表名) {
    const 表记录* t = 找(表名);
    return t ? t->下属 : std::vector<std::string>{};
}

void 帧表统计::清空() {
    全部().表.clear();
    全部().框表.clear();
}

帧表统计::执行中::执行中(std::string_view 表名) : 上一个_(全部().当前) { 全部().当前 = 表名; }

帧表统计::执行中::~执行中() { 全部().当前 = 上一个_; }
