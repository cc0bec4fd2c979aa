#include "fighter/帧表统计.h"

#include <map>

namespace {

struct 表记录 {
    std::vector<int> 次数;
};

std::map<std::string, 表记录, std::less<>>& 全部() {
    static std::map<std::string, 表记录, std::less<>> tables;
    return tables;
}

表记录& 取(std::string_view 表名) {
    auto& tables = 全部();
    auto it = tables.find(表名);
    if (it == tables.end()) it = tables.emplace(std::string(表名), 表记录{}).first;
    return it->second;
}

}  // namespace

void 帧表统计::登记(std::string_view 表名, int 行数) {
    表记录& t = 取(表名);
    if (行数 > static_cast<int>(t.次数.size())) t.次数.resize(行数, 0);
}

void 帧表统计::记录(std::string_view 表名, int 行号) {
    if (行号 < 0) return;
    表记录& t = 取(表名);
    if (行号 >= static_cast<int>(t.次数.size())) t.次数.resize(行号 + 1, 0);
    ++t.次数[行号];
}

int 帧表统计::次数(std::string_view 表名, int 行号) {
    auto& tables = 全部();
    auto it = tables.find(表名);
    if (it == tables.end() || 行号 < 0 || 行号 >= static_cast<int>(it->second.次数.size())) return 0;
    return it->second.次数[行号];
}

int 帧表统计::行数(std::string_view 表名) {
    auto& tables = 全部();
    auto it = tables.find(表名);
    return it == tables.end() ? -1 : static_cast<int>(it->second.次数.size());
}

std::vector<int> 帧表统计::未触发(std::string_view 表名) {
    std::vector<int> out;
    auto& tables = 全部();
    auto it = tables.find(表名);
    if (it == tables.end()) return out;
    for (std::size_t i = 0; i < it->second.次数.size(); ++i)
        if (it->second.次数[i] == 0) out.push_back(static_cast<int>(i));
    return out;
}

void 帧表统计::清空() { 全部().clear(); }
