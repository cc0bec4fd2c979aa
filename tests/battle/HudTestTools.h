#pragma once
// Checks shared by the HUD tests.
#include <gtest/gtest.h>

#include <vector>

#include "battle/HUD布局.h"

// The touch controls of `got` are those of `expected`, in the same order and places (the layout
// came back where it was).
inline void ExpectTheSameControls(const std::vector<HUD触控尺寸::触控控件>& got,
                                  const std::vector<HUD触控尺寸::触控控件>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].名称, expected[i].名称);
        EXPECT_NEAR(got[i].矩形.x, expected[i].矩形.x, 0.01f) << got[i].名称;
        EXPECT_NEAR(got[i].矩形.y, expected[i].矩形.y, 0.01f) << got[i].名称;
        EXPECT_NEAR(got[i].矩形.width, expected[i].矩形.width, 0.01f) << got[i].名称;
    }
}
