/*
 * Turns the command line into a LaunchOptions and prints the help text. Parse walks the arguments
 * once from left to right; small lambdas fetch and check an option's value, and what they accept
 * goes into `options` or its battle part. The first refusal prints one line through Fail and ends
 * the walk, so `options` may then be half filled. Lineups, stages and modes are kept as text, with
 * only an empty one refused here. A new option has to be added in Parse, in kAllowedOptions and in
 * PrintHelp.
 */
#include "app/Launcher.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Shown only in the refusal of an unknown option. Parse does not read it to decide what it takes,
// so it is kept in step with the else-if chain by hand.
constexpr const char* kAllowedOptions =
    "--mode, --sub, --own, --enemy, --difficulty, --stage, --time, --hp-mult, --two-player, --war-stage, "
    "--boss, --boss-difficulty, --boss-index, --arena, --bet-side, --stake, --ladder-points, --phone-layout, "
    "--computer-own, --list, --headless, --frames N, --replays N, --screenshot FILE, --window WxH, --seed N, --scene NAME, --help";
// Fills the %d in the help text. main.cpp has a constant of the same name that decides which frame
// a --screenshot run draws, so the two values must change together.
constexpr int kDefaultScreenshotFrame = 60;

// Decimal digits only; false past UINT64_MAX (checked digit by digit, so every value up to it,
// 20 digits and leading zeros included, is taken).
bool ParseCount(std::string_view text, uint64_t& out) {
    if (text.empty()) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, since unsigned overflow would wrap silently. After
        // 1844674407370955161 a 5 still passes (the bound is that same number), while for a 6 the
        // bound drops to 1844674407370955160 and the text is refused.
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    // Written only once the whole text has passed, so a refusal leaves the caller's value as it
    // was.
    out = value;
    return true;
}

bool ParseNumber(const char* text, float& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    float value = std::strtof(text, &end);
    // strtof stops at the first character it cannot use, and only a stop at the terminator means
    // the whole text was a number: 1.5 passes, 1.5x stops at the x and is refused.
    if (*end != '\0') return false;
    out = value;
    return true;
}

bool Fail(const std::string& message) {
    std::fprintf(stderr, "inkstorm: %s\n", message.c_str());
    return false;
}

}  // namespace

bool Launcher::Parse(int argc, char** argv, LaunchOptions& options) {
    启动参数& battle = options.battle;
    // Starts at 1 because argv[0] is the program's name. An option given twice overwrites its
    // earlier value, so the last one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps `i` on to the value, so the loop does not read it again as an option; after the
        // last argument it returns null. A second call for one option would swallow the following
        // argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto text = [&](std::string& out) {
            const char* v = value();
            if (!v || !*v) return Fail(arg + " needs a value");
            out = v;
            return true;
        };
        // `out` may already hold a number above the limit when this refuses, so callers pass the
        // local `number` and copy it into the options only afterwards.
        auto whole = [&](uint64_t& out, uint64_t limit) {
            const char* v = value();
            if (!v || !ParseCount(v, out) || out > limit)
                return Fail(arg + " needs a whole number from 0 to " + std::to_string(limit));
            return true;
        };
        auto real = [&](std::optional<float>& out) {
            float number = 0;
            if (!ParseNumber(value(), number)) return Fail(arg + " needs a number");
            out = number;
            return true;
        };
        uint64_t number = 0;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--computer-own") {
            options.computerOwn = true;
        } else if (arg == "--frames") {
            // At most 1000000000, which fits a 32-bit int (up to 2147483647), so the cast below
            // keeps the value. The other limits are smaller still, except for the seed, which
            // stays 64 bits wide.
            if (!whole(number, 1000000000u)) return false;
            options.frames = static_cast<int>(number);
        } else if (arg == "--replays") {
            if (!whole(number, 100000u)) return false;
            options.replays = static_cast<int>(number);
        } else if (arg == "--seed") {
            if (!whole(number, UINT64_MAX)) return false;
            options.seed = number;
        } else if (arg == "--screenshot") {
            if (!text(options.screenshot)) return false;
        } else if (arg == "--window") {
            const char* v = value();
            const std::string_view size = v ? v : "";
            const size_t x = size.find('x');
            uint64_t w = 0, h = 0;
            // For 844x390 the x is at index 3, giving 844 and 390. A second x stays in the height
            // and fails there as a non-digit; 844x leaves the height empty, which ParseCount
            // refuses. A missing value is an empty view without an x.
            if (x == std::string_view::npos || !ParseCount(size.substr(0, x), w) || !ParseCount(size.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192)
                return Fail(arg + " needs WIDTHxHEIGHT in pixels, each from 64 to 8192 (e.g. 844x390)");
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
        } else if (arg == "--scene") {
            if (!text(options.scene)) return false;
        } else if (arg == "--mode") {
            if (!text(battle.玩法模式)) return false;
        } else if (arg == "--sub") {
            if (!text(battle.玩法模式细分)) return false;
        } else if (arg == "--own") {
            if (!text(battle.己方阵容)) return false;
        } else if (arg == "--enemy" || arg == "--boss") {
            // Both spellings fill the same field, so when both are given the later one counts.
            if (!text(battle.敌方阵容)) return false;
        } else if (arg == "--difficulty") {
            if (!text(battle.人机难度)) return false;
        } else if (arg == "--stage") {
            if (!text(battle.地图)) return false;
        } else if (arg == "--time") {
            if (!real(battle.战斗时间)) return false;
        } else if (arg == "--hp-mult") {
            if (!real(battle.血量倍率)) return false;
        } else if (arg == "--two-player") {
            battle.双人 = true;
        } else if (arg == "--phone-layout") {
            battle.手机布局 = true;
        } else if (arg == "--war-stage") {
            if (!text(battle.群战关卡)) return false;
        } else if (arg == "--boss-difficulty") {
            if (!text(battle.强者挑战难度)) return false;
        } else if (arg == "--boss-index") {
            if (!whole(number, 1000)) return false;
            battle.强者挑战目标序号 = static_cast<int>(number);
        } else if (arg == "--arena") {
            if (!text(battle.擂台阵容)) return false;
        } else if (arg == "--bet-side") {
            if (!whole(number, 1)) return false;
            battle.擂台助威方 = static_cast<int>(number);
        } else if (arg == "--stake") {
            if (!whole(number, 1000000)) return false;
            battle.擂台助威金币 = static_cast<int>(number);
        } else if (arg == "--ladder-points") {
            if (!whole(number, 1000000)) return false;
            battle.天梯积分 = static_cast<int>(number);
        } else {
            return Fail("unknown option '" + arg + "' (allowed: " + kAllowedOptions + ")");
        }
    }
    // Checked after the loop, so the two options conflict in whichever order they come.
    if (options.headless && !options.screenshot.empty())
        return Fail("--headless draws nothing, so it cannot take a --screenshot");
    return true;
}

// The text below is a printf format whose %d takes the default screenshot frame, so a literal
// percent sign added to it must be written twice.
void Launcher::PrintHelp(const std::string& controls) {
    std::printf(
        "usage: inkstorm [options]\n"
        "With no options: a versus battle against the computer on a random stage.\n"
        "Battle (stands in for the menus):\n"
        "  --mode MODE          忍术对战 (default), 演练模式, 测试模式, 群雄大战, 无尽试炼, 强者挑战, 忍术擂台\n"
        "  --sub SUB            sub-mode, e.g. 人机单人 (default), 人机小队, 人机强者, 玩家单人, 玩家小队, 玩家强者\n"
        "  --own LINEUP         F[:SCROLL[:SUMMON]][,F...]  names or table indexes (see --list)\n"
        "  --enemy LINEUP       the opposing lineup (random when left out)\n"
        "  --difficulty LEVEL   简单, 一般, 困难, 极难, 超凡, 地狱\n"
        "  --stage STAGE        practice and test stage: 0-7 or a stage name\n"
        "  --time SECONDS       versus time limit (default 99; 999: none)\n"
        "  --hp-mult X          versus health multiplier; in 群雄大战 the foes' multiplier\n"
        "  --two-player         a second player on the keyboard (玩家 sub-modes, 群雄大战)\n"
        "  --war-stage NAME     群雄大战: Melvrik战场 (default) or Varreth入侵\n"
        "  --boss F             强者挑战: the boss (same as --enemy)\n"
        "  --boss-difficulty D  强者挑战: 普通 (default) or 困难\n"
        "  --boss-index N       强者挑战: the boss's slot in the best scores, one of the stored ones\n"
        "  --arena A,B,C,D      忍术擂台: two own and two opposing fighters\n"
        "  --bet-side 0|1       忍术擂台: back the own (0) or the opposing (1) side\n"
        "  --stake N            忍术擂台: coins staked, at most the stored coins; taken as the battle starts\n"
        "                       (a won bet pays twice the stake)\n"
        "  --ladder-points N    a ranked 人机小队 battle at these ladder points\n"
        "  --phone-layout       show the touch buttons and joystick (they work with the mouse)\n"
        "  --computer-own       the own side is computer-controlled too (computer against computer)\n"
        "  --list               list fighters, scrolls, summons, stages and modes; (占位) marks a row\n"
        "                       that still plays the placeholder fighter\n"
        "Running:\n"
        "  --headless           run without a window (fixed 1/60 s frames); without --frames it exits 0\n"
        "                       when the result panel opens\n"
        "  --frames N           stop after N frames and exit 0\n"
        "  --replays N          after each result press 再战 (and the menu's 再来一局): N battles more, then\n"
        "                       exit 0; each result line is followed by: memory: battle=K resident=BYTES heap=BYTES\n"
        "  --screenshot FILE    draw off-screen and write frame N (default %d) to FILE as PNG\n"
        "  --window WxH         the window's or the screenshot's size in pixels (default 1280x720)\n"
        "  --seed N             seed the random generator (default: from the clock)\n"
        "  --scene NAME         the scene to load (default: the battle; also smoke, 按键修改, 主界面, 选人界面,\n"
        "                       战斗加载场景)\n"
        "  --help               show this text\n"
        "When the result panel opens, one line goes to standard output:\n"
        "  result: OUTCOME frame=N | FIGHTER hp=H normal=N skill=N ultimate=N scroll=N summon=N substitution=N | ...\n"
        "  (OUTCOME 胜利, 失败 or 平局 for the own side; one segment for every fighter that fought)\n",
        kDefaultScreenshotFrame);
    // Printed with fputs, not as a format, so a percent sign in `controls` comes out as it is.
    std::fputs(controls.c_str(), stdout);
}
