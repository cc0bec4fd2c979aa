#include "state/MyTools.h"

#include <cstdio>

#include <climits>

#include "engine/Random.h"

int MyTools::生成随机数(int i, int j) {
    if (j < INT_MAX) return engine::Random::Range(i, j + 1);
    // j + 1 would overflow: draw [i - 1, j) and shift it up by one.
    if (i > INT_MIN) return engine::Random::Range(i - 1, j) + 1;
    return static_cast<int>(engine::Random::Global().NextBits());  // every int is in range
}

float MyTools::生成随机小数(float i, float j) { return engine::Random::Range(i, j + 1); }

std::string MyTools::数字文本(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}
