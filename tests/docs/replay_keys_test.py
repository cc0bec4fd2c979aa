#!/usr/bin/env python3
"""The seeded replay (tests/app/seeded_replay.sh) is keyed by fighter name: a check fails while a
built fighter plays in no battle of the fixture or a battle names a fighter the build does not
have, before any battle is fought; --record keeps every recorded battle as it was, gives the
fighter with no battle one of its own at the end and drops a battle of a fighter that is gone.

    replay_keys_test.py ROOT GAME
"""
import os
import re
import subprocess
import sys
import tempfile


def battles(text):
    """The fixture's battles: (arguments, the lines recorded under them)."""
    found = []
    for line in text.splitlines(keepends=True):
        m = re.match(r"battle \d+: (.*)$", line)
        if m:
            found.append([m.group(1), ""])
        elif found:
            found[-1][1] += line
    return found


def fixture_of(chosen):
    return "".join("battle %02d: %s\n%s" % (i + 1, args, lines) for i, (args, lines) in enumerate(chosen))


def replay(root, game, fixture, *options):
    return subprocess.run(["bash", os.path.join(root, "tests", "app", "seeded_replay.sh"), game, "--fixture", fixture,
                           "--jobs", "4", *options], capture_output=True, text=True, timeout=3600)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, game = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(os.path.join(root, "tests", "app", "seeded_results.txt"), encoding="utf-8") as f:
        recorded = battles(f.read())
    # a fighter that plays in one battle only, and that battle
    plays = {}
    for index, (args, _) in enumerate(recorded):
        for lineup in re.findall(r"--(?:own|enemy) (\S+)", args):
            for member in lineup.split(","):
                plays.setdefault(member.split(":")[0], set()).add(index)
    fighter, index = next((f, min(i)) for f, i in sorted(plays.items()) if len(i) == 1)
    without = [b for i, b in enumerate(recorded) if i != index]
    stranger = [["--own Nobody --enemy %s --seed 1" % fighter, "  exit 0\n"]]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        fixture = os.path.join(work, "seeded_results.txt")
        for name, chosen, expected in (("no battle of " + fighter, without, "FAIL: %s is built but plays in no battle" % fighter),
                                       ("a battle of Nobody", recorded + stranger, "names Nobody, a fighter this build does not have")):
            with open(fixture, "w", encoding="utf-8") as f:
                f.write(fixture_of(chosen))
            got = replay(root, game, fixture)
            if got.returncode != 1 or expected not in got.stdout or "replayed" in got.stdout:
                failures.append("check with %s: exit %d, expected 1 and %r: %s"
                                % (name, got.returncode, expected, got.stdout[-400:]))
        # record over the fixture that lacks the fighter's battle and has Nobody's
        with open(fixture, "w", encoding="utf-8") as f:
            f.write(fixture_of(without + stranger))
        got = replay(root, game, fixture, "--record")
        with open(fixture, encoding="utf-8") as f:
            rerecorded = battles(f.read())
        if got.returncode != 0 or "dropping the battle '--own Nobody" not in got.stdout:
            failures.append("record: exit %d, Nobody's battle not dropped: %s" % (got.returncode, got.stdout[-400:]))
        elif rerecorded[:len(without)] != without:
            failures.append("record: the recorded battles changed")
        elif len(rerecorded) != len(without) + 1 or not re.match(r"--own %s:" % re.escape(fighter), rerecorded[-1][0]):
            failures.append("record: expected one battle of %s at the end, got %r"
                            % (fighter, [b[0] for b in rerecorded[len(without):]]))
        elif replay(root, game, fixture).returncode != 0:
            failures.append("the re-recorded fixture does not replay")
    for f in failures:
        print(f)
    print("replay keys: %s's battle, %d failures" % (fighter, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
