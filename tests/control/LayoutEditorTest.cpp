/*
 * Drives the button-layout and key-binding editor scene headlessly and checks what a player would
 * see, what the editor holds in memory and what ends up in the key file. A test usually loads the
 * scene, feeds it pointer or key events through the runner's script or calls the editor's methods
 * directly, runs frames, then reads back the widgets, the editor's lists, the global state or the
 * saved record. A key file meant to be read must be written before the scene loads, since the
 * editor reads it on the first frame. Scripted input takes effect only once its frames have been
 * run.
 */
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "control/按键修改.h"
#include "control/按键修改场景.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/ScratchDataFolder.h"
#include "state/SaveSystem.h"
#include "state/全局管理脚本.h"
#include "state/存档类键位.h"
#include "tests/support/PhoneSizes.h"

namespace {

using engine::Vec2;

// The list is flat: entries 0 to 8 are the first player's rows, 9 to 17 the second player's, and
// the entries from 18 on belong to neither player's rows.
const std::vector<int> kDefaultKeys(全局管理脚本::kDefaultDesktopKeys.begin(), 全局管理脚本::kDefaultDesktopKeys.end());
// Indexed by control, in the same order as the editor's 位置对应 list and the saved positions, so
// entry 9 is the scale of control 9.
const std::vector<float> kDefaultScales = {0.9f, 0.9f, 1.0f, 0.9f, 0.8f, 0.8f, 0.8f, 0.8f, 1.0f, 1.0f};

// Makes every entry different, so a value stored under the wrong index shows up. Positions(10,
// {-500, 80}) runs from {-500, 80} to {-410, 71}.
std::vector<Vec2> Positions(size_t count, Vec2 first) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < count; ++i) out.push_back({first.x + 10.0f * static_cast<float>(i), first.y - static_cast<float>(i)});
    return out;
}

// Letters in order, starting again at 'a' after 'z'. Keys(20) is 'a' to 't', which differs from
// the default bindings and so tells a kept record from a reset one.
std::vector<int> Keys(size_t count) {
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) out.push_back('a' + static_cast<int>(i % 26));
    return out;
}

// The editor scene on a headless world whose screen is the reference canvas, so screen pixels
// are canvas units.
class LayoutEditorTest : public ::testing::Test {
protected:
    // The quit hook is static and outlives a test, so it is cleared on both sides. The world is
    // made current before any scene is loaded into it.
    void SetUp() override {
        world_.MakeCurrent();
        world_.input.screenSize = {1920, 1080};
        按键修改::退出程序 = nullptr;
    }
    // Tests set the hook to lambdas that capture their own locals by reference. Those locals are
    // gone once the test body returns, so the hook must not survive it.
    void TearDown() override { 按键修改::退出程序 = nullptr; }

    // (Re)loads the registered scene and runs its first frame (the editor starts and reads the key
    // file). The global state it brings is kept across the loads.
    void Open() {
        Register按键修改Scene();
        world_.LoadScene(k按键修改场景);
        // Looked up again after every load, because a test that opens the scene several times must
        // work with the editor of the latest load.
        editor_ = world_.FindObjectOfType<按键修改>();
        ASSERT_NE(editor_, nullptr);
        runner_.Run(1);
    }

    // The movable image of a control. Its anchoredPosition is only the offset from its parent, so
    // it reads zero for a control that was never moved.
    engine::RectTransform& Image(int i) { return *editor_->位置对应.at(static_cast<size_t>(i)).Get(); }
    // The parent's own position, which dragging does not change. A saved position is this spot
    // plus the image's offset.
    Vec2 Spot(int i) { return editor_->位置对应.at(static_cast<size_t>(i))->gameObject()->parent()->GetComponent<engine::RectTransform>()->anchoredPosition; }
    Vec2 CentreOf(const char* path) { return engine::RectTransform::CanvasRectOf(*world_.Find(path)).Center(); }
    // Rows and labels are reached by child order: the key panel's first child holds the rows, a
    // row's second child is its label, and the panel's third child names the player. Reordering
    // these children in the scene breaks the three helpers here.
    engine::GameObject& KeyRow(int i) { return *editor_->按键1->children()[0]->children().at(static_cast<size_t>(i)); }
    std::string KeyRowLabel(int i) { return KeyRow(i).children()[1]->GetComponent<engine::UIText>()->text; }
    std::string PlayerLabel() { return editor_->按键1->children()[2]->GetComponent<engine::UIText>()->text; }

    // A mouse click: press on one frame, release on the next.
    void Click(Vec2 at) {
        // Events are scheduled by absolute frame number, counted over the runner's whole life and
        // not per scene load. With one frame run so far, the press lands on frame 2 and the
        // release on frame 3, and Run(2) plays both.
        uint64_t next = runner_.framesRun() + 1;
        runner_.script.Pointer(next, -1, at, true);
        runner_.script.Pointer(next + 1, -1, at, false);
        runner_.Run(2);
    }

    // Sizes are deliberately not checked, so a test can store lists that are too short. The write
    // goes through the same save call the record type is normally stored with.
    static void WriteKeyFile(std::vector<int> keys, std::vector<Vec2> positions, std::vector<float> scales) {
        存档类键位 record;
        record.电脑按键 = std::move(keys);
        record.手机键位 = std::move(positions);
        record.手机按键缩放 = std::move(scales);
        ASSERT_TRUE(SaveSystem::创建具体存档(record));
    }

    // Members are built in this order and destroyed in reverse, so the data folder exists before
    // the world and outlasts it, and the runner never outlives the world it refers to.
    engine::ScratchDataFolder data_{"layout-editor"};
    engine::World world_;
    engine::HeadlessRunner runner_{world_};
    按键修改* editor_ = nullptr;
};

TEST_F(LayoutEditorTest, MenuButtonsOpenAndClosePanels) {
    Open();
    EXPECT_FALSE(editor_->按键->activeSelf());
    EXPECT_FALSE(editor_->按键1->activeSelf());

    Click(CentreOf("按键修改界面/按键布局按钮"));
    EXPECT_TRUE(editor_->按键->activeSelf());
    EXPECT_FALSE(editor_->返回按钮->activeSelf());
    // Opening the layout panel selects nothing; -1 is the value for no selection.
    EXPECT_EQ(editor_->放缩选中, -1);
    // The slider is named once until a control is picked.
    EXPECT_EQ(editor_->放缩显示1->text, "放缩大小");
    EXPECT_EQ(editor_->放缩显示2->text, "");

    Click(CentreOf("按键修改界面/按键/关闭"));
    EXPECT_FALSE(editor_->按键->activeSelf());
    EXPECT_TRUE(editor_->返回按钮->activeSelf());

    Click(CentreOf("按键修改界面/键盘按键按钮"));
    EXPECT_TRUE(editor_->按键1->activeSelf());
    EXPECT_FALSE(editor_->返回按钮->activeSelf());
    EXPECT_EQ(PlayerLabel(), "1P玩家");
    EXPECT_EQ(KeyRowLabel(0), "J");
    EXPECT_EQ(KeyRowLabel(8), "Space");

    Click(CentreOf("按键修改界面/按键1/关闭"));
    EXPECT_FALSE(editor_->按键1->activeSelf());
    EXPECT_TRUE(editor_->返回按钮->activeSelf());
    // Closing stores nothing.
    EXPECT_EQ(SaveSystem::读取键位存档(), nullptr);
}

TEST_F(LayoutEditorTest, DraggingMovesTheControlAndSaveStoresParentSpotPlusOffset) {
    Open();
    editor_->开();
    runner_.Run(1);

    // Taken before the press, because every later point is relative to where the control began.
    Vec2 start = Image(0).CanvasRect().Center();
    uint64_t f = runner_.framesRun() + 1;
    // Press, two moves with the button held, then a release at the last point, so the release adds
    // no movement. The steps are absolute offsets from the start: the control ends at -400, 50 and
    // not at the sum of the moves.
    runner_.script.Pointer(f, -1, start, true);
    runner_.script.Pointer(f + 1, -1, start + Vec2{-240, 20}, true);
    runner_.script.Pointer(f + 2, -1, start + Vec2{-400, 50}, true);
    runner_.script.Pointer(f + 3, -1, start + Vec2{-400, 50}, false);
    runner_.Run(4);

    EXPECT_EQ(editor_->放缩选中, 0) << "pressing a control selects it for scaling";
    EXPECT_FLOAT_EQ(Image(0).anchoredPosition.x, -400);
    EXPECT_FLOAT_EQ(Image(0).anchoredPosition.y, 50);
    EXPECT_EQ(editor_->放缩显示1->text, "一技能");

    editor_->保存();
    std::shared_ptr<存档类键位> saved = SaveSystem::读取键位存档();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->手机键位.size(), 10u);
    // The file holds canvas positions rather than offsets: a control dragged by -400, 50 is stored
    // as its parent's spot with 400 taken from x and 50 added to y.
    EXPECT_FLOAT_EQ(saved->手机键位[0].x, Spot(0).x - 400);
    EXPECT_FLOAT_EQ(saved->手机键位[0].y, Spot(0).y + 50);
    for (int i = 1; i < 10; ++i) {
        EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].x, Spot(i).x) << "control " << i << " was not moved";
        EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].y, Spot(i).y) << "control " << i;
    }
    // Saving without ever opening the key panel keeps the keys whole.
    EXPECT_EQ(saved->电脑按键, kDefaultKeys);
}

TEST_F(LayoutEditorTest, DraggingKeepsTheControlOnTheCanvas) {
    Open();
    editor_->开();
    const int joystick = 9;
    // The limit applies to the control's centre, not its edges: a move far past the top left
    // corner stops with the centre at exactly 0, 1080, so part of the control may hang over the
    // border.
    editor_->拖动控件(joystick, {-5000, 3000});
    Vec2 centre = Image(joystick).CanvasRect().Center();
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 1080);
    // The overshoot is not remembered. The second move starts from the clamped centre, giving 0 +
    // 300 and 1080 - 200 = 880.
    editor_->拖动控件(joystick, {300, -200});
    centre = Image(joystick).CanvasRect().Center();
    EXPECT_FLOAT_EQ(centre.x, 300);
    EXPECT_FLOAT_EQ(centre.y, 880);
}

TEST_F(LayoutEditorTest, SliderSetsScaleAndLabelShowsItFromTheNextFrame) {
    // The scale is the slider value plus 0.5, so the slider's range of 0 to 1 covers 50% to 150%;
    // 0.35 gives 0.85.
    struct Case {
        float slider;
        float scale;
        const char* label;
    };
    // 0.07 + 0.5 is a hair below 0.57 as a float: the label must still read 57%.
    const std::vector<Case> cases = {
        {0.35f, 0.85f, "85%"}, {0.0f, 0.5f, "50%"}, {1.0f, 1.5f, "150%"}, {0.07f, 0.57f, "57%"}, {0.5f, 1.0f, "100%"},
    };
    Open();
    editor_->开();
    // The joystick has room all round to grow to the most (the controls stay apart).
    const int subSkill = 9;
    // Index 9 is the control that the name label shows as 摇杆.
    editor_->选择放缩(subSkill);
    EXPECT_FLOAT_EQ(editor_->放缩调整->value(), 1.0f - 0.5f) << "selecting puts the slider at scale - 0.5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read before the slider moves, because a frame writes the label first and applies the
        // slider afterwards. In the first case the label still reads 100% after one frame while
        // the scale is already 0.85, and it reads 85% one frame later.
        std::string before = 按键修改::缩放百分比(editor_->缩放[subSkill]);
        editor_->放缩调整->SetValue(c.slider);
        runner_.Run(1);
        EXPECT_EQ(editor_->放缩显示2->text, before) << "the label shows the scale before this frame's slider value";
        EXPECT_FLOAT_EQ(editor_->缩放[subSkill], c.scale);
        EXPECT_FLOAT_EQ(Image(subSkill).transform()->localScale.x, c.scale);
        EXPECT_FLOAT_EQ(Image(subSkill).transform()->localScale.y, c.scale);
        runner_.Run(1);
        EXPECT_EQ(editor_->放缩显示2->text, c.label);
        EXPECT_EQ(editor_->放缩显示1->text, "摇杆");
    }

    // Dropping the selection holds the slider at 0 and leaves the control as it is.
    editor_->选择放缩(-1);
    // If this still reached the control its scale would become 1.4. The 1.0 expected below is what
    // the last case of the table left behind, so that case has to stay last or the checks change
    // with it.
    editor_->放缩调整->SetValue(0.9f);
    runner_.Run(1);
    EXPECT_FLOAT_EQ(editor_->放缩调整->value(), 0);
    EXPECT_EQ(editor_->放缩显示1->text, "放缩大小");
    EXPECT_EQ(editor_->放缩显示2->text, "");
    EXPECT_FLOAT_EQ(Image(subSkill).transform()->localScale.x, 1.0f);

    editor_->保存();
    std::shared_ptr<存档类键位> saved = SaveSystem::读取键位存档();
    ASSERT_NE(saved, nullptr);
    EXPECT_FLOAT_EQ(saved->手机按键缩放.at(subSkill), 1.0f);
}

TEST_F(LayoutEditorTest, SliderDraggedWithThePointerScalesTheSelectedControl) {
    Open();
    Click(CentreOf("按键修改界面/按键布局按钮"));
    Click(Image(8).CanvasRect().Center());  // the normal-attack button
    ASSERT_EQ(editor_->放缩选中, 8);
    // The bar's rectangle is in canvas units, which can be clicked directly here because the
    // screen has the same size.
    engine::Rect bar = editor_->放缩调整->CanvasRect();
    Click({bar.x + bar.width * 0.25f, bar.y + bar.height / 2});
    // One frame more than the click itself needs, since the percentage label trails the scale by a
    // frame.
    runner_.Run(1);
    // A quarter of the way along the bar is slider value 0.25, hence scale 0.75. The tolerance
    // allows for the pixel position being turned back into a value.
    EXPECT_NEAR(editor_->缩放[8], 0.75f, 1e-4f);
    EXPECT_EQ(editor_->放缩显示2->text, "75%");

    // A press on the empty panel drops the selection.
    Click({960, 700});
    EXPECT_EQ(editor_->放缩选中, -1);
}

TEST_F(LayoutEditorTest, KeyCaptureWritesTheShownPlayersEntry) {
    // entry is the index in the flat key list that the row stands for: player * 9 + row, so row 3
    // of the second player is 1 * 9 + 3 = 12.
    struct Case {
        int player;
        int row;
        int keyCode;
        size_t entry;
    };
    const std::vector<Case> cases = {
        {0, 0, 'x', 0}, {0, 8, engine::KeyCode::Return, 8}, {1, 3, 'p', 12}, {1, 0, engine::KeyCode::UpArrow, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("player " + std::to_string(c.player) + " row " + std::to_string(c.row));
        // Reloading for each case brings the default keys back, because a captured key stays in
        // the editor's memory until it is saved and no case saves.
        Open();
        editor_->开1();
        if (c.player == 1) editor_->切换选择方();
        EXPECT_EQ(PlayerLabel(), c.player == 0 ? "1P玩家" : "2P玩家");
        editor_->选择修改_(c.row);
        // The picked row is tinted while it waits for a key and turns white again once the key is
        // taken.
        EXPECT_EQ(KeyRow(c.row).GetComponent<engine::UIImage>()->color, (engine::Color{1, 235.0f / 255, 4.0f / 255, 1}));
        runner_.script.TapKey(c.keyCode, runner_.framesRun() + 1);
        runner_.Run(2);
        // The whole list is compared, so a capture that also touched another entry, such as the
        // same row of the other player, fails.
        std::vector<int> expected = kDefaultKeys;
        expected[c.entry] = c.keyCode;
        EXPECT_EQ(editor_->key, expected);
        EXPECT_EQ(editor_->选择修改, -1);
        EXPECT_EQ(KeyRowLabel(c.row), 按键修改::按键名称(c.keyCode));
        EXPECT_EQ(KeyRow(c.row).GetComponent<engine::UIImage>()->color, engine::Color::White());
    }
}

// A key is on one row only: pressed for a row while another row has it, the two rows swap keys
// (the other player's rows too) and the line under the rows says so; an emote's key is refused.
TEST_F(LayoutEditorTest, AKeyInUseSwapsWithItsRowAndTheLineSaysSo) {
    struct Case {
        const char* name;
        bool secondPlayer;
        int row;
        int keyCode;
        // Indexes are into the flat list of both players. In the first case row 7 held '8' and
        // entry 4 held 'k'; after the press entry 7 is 'k' and entry 4 gets the '8', so no binding
        // is lost.
        std::vector<std::pair<size_t, int>> changed;  // entries that differ from the defaults after
        const char* line;
    };
    // Three cases leave the line empty or the keys alone: a free key simply replaces the old one,
    // a row's own key changes nothing and says nothing, and an emote's key changes nothing but is
    // reported.
    const std::vector<Case> cases = {
        {"K taken from 秘卷 for 子技能二", false, 7, 'k', {{7, 'k'}, {4, '8'}}, "K 原是秘卷的按键，已互换：秘卷 改为 8"},
        {"a free key", false, 7, 'z', {{7, 'z'}}, ""},
        {"its own key again", false, 4, 'k', {}, ""},
        {"the other player's key", false, 0, engine::KeyCode::Keypad0 + 1, {{0, engine::KeyCode::Keypad0 + 1}, {9, 'j'}},
         "Keypad 1 原是2P 普攻的按键，已互换：2P 普攻 改为 J"},
        {"an emote's key", true, 2, 'q', {}, "Q 已用于表情，二技能 仍为 Keypad 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // Panel, player switch and row are all reached by clicks, so the capture runs through the
        // same input path a player uses.
        Click(CentreOf("按键修改界面/键盘按键按钮"));
        if (c.secondPlayer) Click(CentreOf("按键修改界面/按键1/切换玩家"));
        Click(engine::RectTransform::CanvasRectOf(KeyRow(c.row)).Center());
        runner_.script.TapKey(c.keyCode, runner_.framesRun() + 1);
        runner_.Run(2);
        std::vector<int> expected = kDefaultKeys;
        for (const auto& [entry, code] : c.changed) expected[entry] = code;
        EXPECT_EQ(editor_->key, expected);
        ASSERT_NE(editor_->按键提示.Get(), nullptr);
        EXPECT_EQ(editor_->按键提示->text, c.line);
        EXPECT_TRUE(editor_->按键提示->isActiveAndEnabled());
        // The rows show what is stored: no two rows on one key.
        const int first = c.secondPlayer ? 9 : 0;
        // Row i shows entry i for the first player and 9 + i for the second, so the labels must
        // follow a swap at once and not only the list behind them.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(KeyRowLabel(i), 按键修改::按键名称(expected[static_cast<size_t>(first + i)])) << "row " << i;
        // Picking a row again clears the line.
        Click(engine::RectTransform::CanvasRectOf(KeyRow(0)).Center());
        EXPECT_EQ(editor_->按键提示->text, "");
    }
}

TEST_F(LayoutEditorTest, SelectingTheSameRowTwiceCapturesNothing) {
    Open();
    Click(CentreOf("按键修改界面/键盘按键按钮"));
    Vec2 row2 = engine::RectTransform::CanvasRectOf(KeyRow(2)).Center();
    Click(row2);
    EXPECT_EQ(editor_->选择修改, 2);
    // Exactly one row may be tinted, so the comparison is expected to be false for row 2 and true
    // for the other eight.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(KeyRow(i).GetComponent<engine::UIImage>()->color == engine::Color::White(), i != 2) << "row " << i;
    // Picking the row that is already waiting cancels the capture. The key tapped afterwards has
    // no row to go to and must be ignored.
    Click(row2);
    EXPECT_EQ(editor_->选择修改, -1);
    runner_.script.TapKey('z', runner_.framesRun() + 1);
    runner_.Run(2);
    EXPECT_EQ(editor_->key, kDefaultKeys);
    EXPECT_EQ(KeyRow(2).GetComponent<engine::UIImage>()->color, engine::Color::White());
}

TEST_F(LayoutEditorTest, KeyResetsAndSaveReachTheGlobalStateAtOnce) {
    Open();
    全局管理脚本* global = 全局管理脚本::Instance.Get();
    ASSERT_NE(global, nullptr) << "the scene brings the global state when started on its own";
    EXPECT_FALSE(global->是否按键修改);

    editor_->开1();
    // Fills both players' rows with values unlike the defaults and leaves entries 18 and 19 alone,
    // which is why the second loop below can expect defaults up to 20.
    for (size_t i = 0; i < 18; ++i) editor_->key[i] = 'a' + static_cast<int>(i);
    editor_->切换选择方();
    editor_->重置1();  // the second player's nine keys only
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(editor_->key[i], 'a' + static_cast<int>(i));
    for (size_t i = 9; i < 20; ++i) EXPECT_EQ(editor_->key[i], kDefaultKeys[i]);

    editor_->切换选择方();
    // A capture is left waiting on purpose: the reset has to cancel it, or the next key pressed
    // would overwrite a freshly reset row.
    editor_->选择修改_(1);
    editor_->重置1();
    EXPECT_EQ(editor_->选择修改, -1);
    // Each half was reset in turn while its player was shown, so only now is the whole list back
    // to the defaults.
    EXPECT_EQ(editor_->key, kDefaultKeys);

    editor_->key[1] = 'y';
    editor_->key[12] = 'p';
    engine::LogCapture log;
    editor_->保存();
    EXPECT_TRUE(log.Contains("键位存档完成！！"));
    EXPECT_TRUE(global->是否按键修改);
    // No reload happens in between: saving hands the keys, positions and scales to the running
    // global state as well as to the file.
    EXPECT_EQ(global->电脑按键[1], 'y');
    EXPECT_EQ(global->电脑按键[12], 'p');
    ASSERT_EQ(global->手机按键位置.size(), 10u);
    EXPECT_FLOAT_EQ(global->手机按键位置[2].x, Spot(2).x);
    EXPECT_EQ(global->手机按键缩放, kDefaultScales);

    // Unlike the reset above, this one covers both players: entries 1 and 12 were both changed,
    // and both are back while only the first player is shown.
    editor_->重置2();
    EXPECT_EQ(editor_->key, kDefaultKeys);
    EXPECT_EQ(KeyRowLabel(1), "U");
}

TEST_F(LayoutEditorTest, ResetThenSaveStoresParentSpotsAndDefaultScales) {
    // Every stored value differs from its default, so the reset further down has something to undo
    // in positions and scales, and the keys can be seen to survive it.
    WriteKeyFile(Keys(20), Positions(10, {-500, 80}), std::vector<float>(10, 1.3f));
    Open();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Vec2 stored = Positions(10, {-500, 80})[static_cast<size_t>(i)];
        // Loading does the reverse of saving: the parent's spot is taken off the stored canvas
        // position, and the remainder becomes the image's offset.
        EXPECT_FLOAT_EQ(Image(i).anchoredPosition.x, stored.x - Spot(i).x) << "read places the image relative to its parent";
        EXPECT_FLOAT_EQ(Image(i).anchoredPosition.y, stored.y - Spot(i).y);
        EXPECT_FLOAT_EQ(Image(i).transform()->localScale.x, 1.3f);
    }

    editor_->开();
    editor_->选择放缩(2);
    editor_->重置();
    EXPECT_EQ(editor_->放缩选中, -1);
    EXPECT_FLOAT_EQ(editor_->放缩调整->value(), 0);
    editor_->保存();

    std::shared_ptr<存档类键位> saved = SaveSystem::读取键位存档();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->手机键位.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Equal to the parent's spot means that the image's offset went back to zero.
        EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].x, Spot(i).x) << i;
        EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].y, Spot(i).y) << i;
    }
    EXPECT_EQ(saved->手机按键缩放, kDefaultScales);
    EXPECT_EQ(saved->电脑按键, Keys(20)) << "a layout reset leaves the keys";
}

TEST_F(LayoutEditorTest, ShortRecordsAreRepairedAndWrittenBack) {
    struct Case {
        const char* name;
        size_t positions;
        size_t scales;
        size_t keys;
        // Positions and scales are repaired as a pair: nine scales also discard ten good
        // positions. Keys are judged separately, and 18 of them are enough because that covers
        // both players' rows; with 17 the whole list goes back to the defaults.
        bool layoutRepaired;
        bool keysRepaired;
    };
    const std::vector<Case> cases = {
        {"nine positions", 9, 10, 20, true, false},
        {"nine scales", 10, 9, 20, true, false},
        {"eighteen keys stay", 10, 10, 18, false, false},
        {"seventeen keys", 10, 10, 17, false, true},
        {"everything short", 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> positions = Positions(c.positions, {-400, 40});
        std::vector<float> scales(c.scales, 1.2f);
        WriteKeyFile(Keys(c.keys), positions, scales);
        // Has to exist before the scene opens, because the repair is saved during the editor's
        // first frame and its log line would otherwise be missed.
        engine::LogCapture log;
        Open();

        std::shared_ptr<存档类键位> saved = SaveSystem::读取键位存档();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(log.Contains("键位存档完成！！"), c.layoutRepaired || c.keysRepaired) << "a repair is written back at once";
        // An accepted list of 18 keys is kept at that length and not padded to 20.
        EXPECT_EQ(editor_->key, c.keysRepaired ? kDefaultKeys : Keys(c.keys));
        EXPECT_EQ(saved->电脑按键, c.keysRepaired ? kDefaultKeys : Keys(c.keys));
        ASSERT_EQ(saved->手机键位.size(), 10u);
        ASSERT_EQ(saved->手机按键缩放.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            // A repaired layout puts every control on its parent's spot, including those whose
            // stored position was fine.
            Vec2 expected = c.layoutRepaired ? Spot(i) : positions[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].x, expected.x);
            EXPECT_FLOAT_EQ(saved->手机键位[static_cast<size_t>(i)].y, expected.y);
            EXPECT_FLOAT_EQ(Image(i).anchoredPosition.x + Spot(i).x, expected.x);
            // 1.2 is none of the default scales, so a kept scale cannot be mistaken for a repaired
            // one.
            float scale = c.layoutRepaired ? kDefaultScales[static_cast<size_t>(i)] : 1.2f;
            EXPECT_FLOAT_EQ(saved->手机按键缩放[static_cast<size_t>(i)], scale);
            EXPECT_FLOAT_EQ(Image(i).transform()->localScale.x, scale);
        }
    }
}

TEST_F(LayoutEditorTest, OpeningTheKeyPanelRereadsTheFile) {
    Open();
    editor_->开1();
    // Changed in memory only. Reopening the panel would replace it if a record could be read, so
    // keeping it shows that a missing file leaves the list alone.
    editor_->key[0] = 'q';
    editor_->关1();
    editor_->开1();
    EXPECT_EQ(editor_->key[0], 'q') << "with no file there is nothing to read back";

    editor_->保存();
    editor_->key[0] = 'w';
    editor_->开();
    // Opening the key panel rereads the layout as well as the keys, so this unsaved move of 40 has
    // to be gone after 开1 below.
    editor_->拖动控件(3, {40, 0});
    editor_->关();
    editor_->开1();
    EXPECT_EQ(editor_->key[0], 'q') << "unsaved keys are dropped";
    EXPECT_FLOAT_EQ(Image(3).anchoredPosition.x, 0) << "unsaved moves are dropped";
}

TEST_F(LayoutEditorTest, LeavingQuitsWithoutAMenuAndLoadsTheMenuWhenThereIsOne) {
    Open();
    int quits = 0;
    按键修改::退出程序 = [&quits] { ++quits; };
    // Without a registered menu scene, leaving calls the quit hook once and stays in the editor
    // scene. Registering a scene under that name afterwards lets the same method take its other
    // branch.
    if (!engine::World::HasScene("主界面")) {
        Click(CentreOf("按键修改界面/返回按钮"));
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(world_.activeSceneName(), k按键修改场景);
        engine::World::RegisterScene("主界面", [](engine::World& w) { w.CreateObject("主界面测试对象"); });
    }
    editor_->返回主界面();
    runner_.Run(1);
    EXPECT_EQ(world_.activeSceneName(), "主界面");
    EXPECT_NE(world_.Find("主界面测试对象"), nullptr);
    // Loading the menu must not also call the quit hook, so the count may not rise above the one
    // quit from the click.
    EXPECT_LE(quits, 1);
}

TEST(LayoutEditorKeyNameTest, NamesFollowTheKeyCodes) {
    struct Case {
        int code;
        const char* name;
    };
    // Letters are shown in upper case and the keypad and function keys are numbered from the start
    // of their ranges: 265 - 256 gives Keypad 9, and 293 is eleven after F1 at 282, so F12. A code
    // without a name, negative ones included, falls back to Key and its number.
    const std::vector<Case> cases = {
        {'j', "J"},          {'7', "7"},       {' ', "Space"},        {256, "Keypad 0"},  {265, "Keypad 9"},
        {273, "Up"},         {276, "Left"},    {282, "F1"},           {293, "F12"},       {304, "Left Shift"},
        {13, "Return"},      {';', ";"},       {271, "Keypad Enter"}, {9999, "Key 9999"}, {-1, "Key -1"},
    };
    for (const Case& c : cases) EXPECT_EQ(按键修改::按键名称(c.code), c.name) << c.code;
}

// A gap on one axis is enough. The comparisons are strict, so rectangles that share an edge count
// as touching: one that ends at x = 10 is not apart from one that starts at 10 unless they are
// separated vertically.
bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y;
}

// On a phone every control of the editor is at least a thumb across, every text readable and all
// of it on what the screen shows (held upright, a band of the canvas): the menu, the button layout
// (the controls as large as the battle shows them, grown about the own panel's corner as the battle
// grows them, none touching another, the slider's end labels clear of its handle at either end) and
// the key panel, on the page sizes of a phone.
TEST_F(LayoutEditorTest, EveryControlAndTextIsLargeEnoughOnAPhone) {
    Open();
    for (const PhonePage& page : kPhonePages) {
        SCOPED_TRACE(page.name);
        world_.input.screenSize = page.Screen();
        // Set together with the screen size, because what counts as large enough on a phone
        // depends on both the pixels and their ratio.
        editor_->像素比 = page.ratio;
        for (int panel = 0; panel < 3; ++panel) {
            if (panel == 1) editor_->开();
            if (panel == 2) editor_->开1();
            runner_.Run(2);
            const char* what = panel == 0 ? "menu" : panel == 1 ? "button layout" : "keys";
            // The helper returns one text per offender and each becomes its own failure, so a
            // single run lists everything that is too small; an empty list passes.
            for (const std::string& f : SmallOnAPhone(world_, page.Screen(), page.ratio)) ADD_FAILURE() << what << ": " << f;
            for (const std::string& f : OffAPhone(world_, page.Screen())) ADD_FAILURE() << what << ": " << f;
            if (panel == 1) editor_->关();
            if (panel == 2) editor_->关1();
        }
        editor_->开();
        runner_.Run(2);
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (const auto& ref : editor_->位置对应) {
            const engine::Rect r = engine::RectTransform::CanvasRectOf(*ref->gameObject());
            shown.emplace_back(ref->gameObject()->name, r);
            // Its caption stays on it, off its neighbours.
            const engine::Rect ink = InkOnAPhone(ref->gameObject()->GetComponentInChildren<engine::UIText>()->Draw());
            // Measures the caption as drawn and not its text box, with one canvas unit of slack on
            // either side.
            EXPECT_TRUE(ink.x >= r.x - 1 && ink.x + ink.width <= r.x + r.width + 1) << ref->gameObject()->name << "'s caption runs off it";
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(Apart(shown[i].second, shown[j].second)) << shown[i].first << " touches " << shown[j].first;
        for (float value : {0.0f, 1.0f}) {
            // No frame runs between setting the value and measuring, so the slider is only drawn
            // at its two ends and no control is scaled by it.
            editor_->放缩调整->SetValueWithoutNotify(value);
            std::vector<engine::UIDraw> parts;
            editor_->放缩调整->AppendDraws(parts);
            ASSERT_FALSE(parts.empty());
            for (const char* label : {"按键修改界面/按键/滑条最小", "按键修改界面/按键/滑条最大"}) {
                const engine::Rect ink = InkOnAPhone(world_.Find(label)->GetComponent<engine::UIText>()->Draw());
                // The slider adds its handle to the draw list last, so back() is the handle. The
                // list is checked for being non-empty first, as back() on an empty vector is
                // undefined.
                EXPECT_TRUE(Apart(ink, parts.back().rect)) << label << " touches the slider's handle at " << value;
            }
        }
        editor_->关();
    }
}

// While a panel is open, a touch reaches only it: the menu's buttons under it are gone until it
// closes, and a tap where one of them was opens nothing else and leaves nothing.
TEST_F(LayoutEditorTest, AnOpenPanelTakesEveryTouch) {
    bool quit = false;
    按键修改::退出程序 = [&quit] { quit = true; };
    // The reference size comes first, then two phone pages, where canvas units and screen pixels
    // no longer match.
    for (const engine::Vec2 screen : {engine::Vec2{1920, 1080}, kPhonePages[0].Screen(), kPhonePages[1].Screen()}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world_.input.screenSize = screen;
        Open();
        const char* menu[] = {"按键修改界面/按键布局按钮", "按键修改界面/键盘按键按钮", "按键修改界面/返回按钮"};
        std::vector<Vec2> spots;
        std::vector<engine::GameObject*> buttons;
        for (const char* path : menu) {
            // Taken while the menu is still showing, and converted to pixels because pointer
            // events are given in screen coordinates.
            spots.push_back(engine::Canvas::CanvasToScreen(CentreOf(path), screen));
            buttons.push_back(world_.Find(path));
        }
        // Relies on the order of the menu list: button 0 opens the layout panel and button 1 the
        // key panel, so opened picks both the button and the panel.
        for (int opened = 0; opened < 2; ++opened) {
            Click(spots[static_cast<size_t>(opened)]);
            engine::GameObject* open = opened == 0 ? editor_->按键.Get() : editor_->按键1.Get();
            engine::GameObject* other = opened == 0 ? editor_->按键1.Get() : editor_->按键.Get();
            ASSERT_TRUE(open->activeSelf());
            // The spot of the button that opened the panel is tapped as well, so it must neither
            // close nor switch it, and the third spot would set quit if the tap got through.
            for (size_t i = 0; i < std::size(menu); ++i) {
                EXPECT_FALSE(buttons[i]->activeInHierarchy()) << menu[i] << " shows under the open panel";
                Click(spots[i]);
                EXPECT_TRUE(open->activeSelf());
                EXPECT_FALSE(other->activeSelf()) << "a tap on the open panel reached " << menu[i];
                EXPECT_FALSE(quit) << "a tap on the open panel reached " << menu[i];
            }
            if (opened == 0) editor_->关();
            else editor_->关1();
            // The buttons are checked one frame after the panel closes.
            runner_.Run(1);
            for (size_t i = 0; i < std::size(menu); ++i) EXPECT_TRUE(buttons[i]->activeInHierarchy()) << menu[i] << " is back";
        }
    }
}

// The button layout keeps its controls apart: one dragged onto another goes back to where the drag
// began (and a line says so), one dropped in the open stays there; the slider grows a control only
// as far as it stays off its neighbours. What is saved has no two controls on each other.
TEST_F(LayoutEditorTest, ControlsDroppedOrGrownOntoOthersStayApart) {
    Open();
    Click(CentreOf("按键修改界面/按键布局按钮"));
    // Goes through the midpoint so that the control is really dragged and not just dropped. Four
    // frames carry the events, and the fifth gives the editor time to react to the release.
    auto drag = [&](int index, Vec2 to) {
        const Vec2 from = Image(index).CanvasRect().Center();
        uint64_t f = runner_.framesRun() + 1;
        runner_.script.Pointer(f, -1, from, true);
        runner_.script.Pointer(f + 1, -1, (from + to) * 0.5f, true);
        runner_.script.Pointer(f + 2, -1, to, true);
        runner_.script.Pointer(f + 3, -1, to, false);
        runner_.Run(5);
    };
    // Collects the names of overlapping pairs instead of a yes or no, so a failure says which
    // controls collide; an empty string means that all are apart.
    auto apart = [&] {
        std::string out;
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                if (!Apart(Image(i).CanvasRect(), Image(j).CanvasRect()))
                    out += Image(i).gameObject()->name + " on " + Image(j).gameObject()->name + "; ";
        return out;
    };
    // The default layout must already be free of overlaps, otherwise the later checks would prove
    // nothing about the drag or the slider.
    ASSERT_EQ(apart(), "");
    // 一技能 onto 二技能: back where it was.
    const Vec2 start = Image(0).anchoredPosition;
    drag(0, Image(1).CanvasRect().Center());
    EXPECT_FLOAT_EQ(Image(0).anchoredPosition.x, start.x);
    EXPECT_FLOAT_EQ(Image(0).anchoredPosition.y, start.y);
    EXPECT_NE(editor_->布局提示->text.find("已放回原处"), std::string::npos) << editor_->布局提示->text;
    // Into the open: it stays, and the line goes.
    drag(0, {900, 500});
    EXPECT_NEAR(Image(0).CanvasRect().Center().x, 900, 1);
    EXPECT_EQ(editor_->布局提示->text, "");
    EXPECT_EQ(apart(), "");

    // 子技能一 grown with the slider to 150% would cover 二技能: it stops at its size.
    const int subSkill = 4;
    Click(Image(subSkill).CanvasRect().Center());
    // Asks for scale 1.5. The result has to stay below that, with the controls still apart and a
    // line shown to explain why the control stopped growing.
    editor_->放缩调整->SetValue(1.0f);
    runner_.Run(2);
    EXPECT_EQ(apart(), "");
    EXPECT_LT(editor_->缩放[subSkill], 1.5f);
    EXPECT_FALSE(editor_->布局提示->text.empty());

    editor_->保存();
    std::shared_ptr<存档类键位> saved = SaveSystem::读取键位存档();
    ASSERT_NE(saved, nullptr);
    // What is stored is the limited scale the control really has, not the 1.5 the slider asked
    // for.
    EXPECT_FLOAT_EQ(saved->手机按键缩放.at(subSkill), editor_->缩放[subSkill]);
    EXPECT_FLOAT_EQ(saved->手机键位.at(0).x, Image(0).anchoredPosition.x + Spot(0).x);
}

// The picked control of the button layout wears a frame; picking another moves it, a press on the
// empty panel drops it.
TEST_F(LayoutEditorTest, ThePickedControlIsFramed) {
    Open();
    Click(CentreOf("按键修改界面/按键布局按钮"));
    // Returns the names of all framed controls, so the checks catch a frame left on the previous
    // control as well as a missing one. A frame child that exists but is inactive does not count.
    auto framed = [&] {
        std::vector<std::string> out;
        for (const auto& ref : editor_->位置对应)
            for (const auto& child : ref->gameObject()->children())
                if (child->name == 按键修改::k选中框 && child->activeInHierarchy()) out.push_back(ref->gameObject()->name);
        return out;
    };
    EXPECT_TRUE(framed().empty());
    // The picks follow each other without clearing the selection, so each one also checks that the
    // frame left the control before it.
    for (int picked : {0, 8, 9}) {
        Click(engine::RectTransform::CanvasRectOf(*Image(picked).gameObject()).Center());
        runner_.Run(1);
        EXPECT_EQ(framed(), std::vector<std::string>{Image(picked).gameObject()->name});
    }
    Click({960, 700});
    runner_.Run(1);
    EXPECT_TRUE(framed().empty());
}

}  // namespace
