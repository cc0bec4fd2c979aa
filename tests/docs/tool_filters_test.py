#!/usr/bin/env python3
"""The tools that filter what they run select by what the guides say and refuse a selection that
matches nothing, with a line and exit 2, before doing any work: scripts/pairings' --only takes a
fighter's name or its row and fights only that fighter's battles, and the browser tests' and page
benchmarks' options refuse a case, battle, page size or throttle they do not have.

    tool_filters_test.py ROOT GAME
"""
import os
import re
import subprocess
import sys

# The script (under the root), its arguments (WEB stands for a folder with no page in it: the
# selection is refused before the page is looked for) and what the refusal's line names.
REFUSALS = [
    ("scripts/pairings", ["--only", "Nobody"], "--only Nobody is no built fighter"),
    ("scripts/pairings", ["--only", "9999"], "--only 9999 is no built fighter"),
    ("scripts/pairings", ["--seeds", "0"], "with 0 no battle would be fought"),
    ("scripts/pairings", ["--sample", "some"], "--sample needs a whole number"),
    ("tests/web/faults_test.py", ["WEB", "--only", "storage"], "invalid choice: 'storage'"),
    ("tests/web/faults_test.py", ["WEB", "--only"], "expected at least one argument"),
    ("tests/web/phone_scenes_test.py", ["WEB", "--phones", "tablet"], "--phones: tablet is not one of"),
    ("tests/web/phone_scenes_test.py", ["WEB", "--phones", ","], "--phones: nothing is not one of"),
    ("bench/web/frame_times", ["WEB", "--only", "duel"], "invalid choice: 'duel'"),
    ("bench/web/frame_times", ["WEB", "--rates", ""], "--rates: '' names no throttle"),
    ("bench/web/run_page_bench", ["WEB", "--battles", "versus,duel"], "--battles: duel is not one of"),
    ("bench/web/run_page_bench", ["WEB", "--rates", "fast"], "--rates: 'fast' is not a list of numbers"),
    ("bench/web/run_page_bench", ["WEB", "--runs", "0"], "--runs and --visits need at least 1"),
]


def run(root, script, args, game):
    path = os.path.join(root, script)
    command = ["bash", path, "--game", game] if script == "scripts/pairings" else [sys.executable, path]
    args = [root if a == "WEB" else a for a in args]
    return subprocess.run(command + args, capture_output=True, text=True, timeout=3600)


def fighter_rows(game):
    listed = subprocess.run([game, "--list"], capture_output=True, text=True, check=True).stdout
    section = listed.split("fighters:\n", 1)[1]
    rows = {}
    for line in section.splitlines():
        if not line.startswith("  "):
            break
        parts = line.split()
        if "(占位)" not in line:
            rows[parts[1]] = parts[0]
    return rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, game = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failures = []
    for script, args, expected in REFUSALS:
        got = run(root, script, args, game)
        if got.returncode != 2 or expected not in got.stderr or "pairings: " in got.stdout:
            failures.append("%s %s: exit %d, expected 2 and a line naming %r: %s"
                            % (script, " ".join(args), got.returncode, expected, (got.stdout + got.stderr)[-400:]))
    # --only by name and by row: the same battles of that fighter, each one fought.
    rows = fighter_rows(game)
    fighter = "Olvren"
    results = os.path.join(os.path.dirname(os.path.dirname(game)), "pairings.txt")
    for selection, sample in ((fighter, 2), (rows[fighter], 1)):
        got = run(root, "scripts/pairings", ["--only", selection, "--sample", str(sample), "--jobs", "2",
                                             "--timeout", "900"], game)
        planned = re.search(r"pairings: (\d+) fighters, (\d+) of (\d+) battles", got.stdout)
        fought = []
        if os.path.exists(results):
            with open(results, encoding="utf-8") as f:
                fought = [line.split() for line in f if line.startswith("ok ")]
        if got.returncode != 0 or not planned:
            failures.append("pairings --only %s: exit %d: %s" % (selection, got.returncode, got.stdout[-400:]))
            continue
        if (int(planned.group(2)), int(planned.group(3))) != (sample, 2 * (len(rows) - 1)):
            failures.append("pairings --only %s: planned %s, expected %d of the fighter's %d battles"
                            % (selection, planned.group(0), sample, 2 * (len(rows) - 1)))
        if len(fought) != sample or any(rows[fighter] not in line[1:3] for line in fought):
            failures.append("pairings --only %s: fought %r, expected %d battles of row %s"
                            % (selection, fought, sample, rows[fighter]))
    for f in failures:
        print(f)
    print("tool filters: %d refusals, %d failures" % (len(REFUSALS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
