#!/usr/bin/env python3
"""Plays every level of both prisons with the planning test player and
writes the balance table.

Usage: balance_sweep.py SIM PACK_DIR OUT_DIR [--seeds N] [--jobs N] [--levels A-B] [--prisons 1,2]

Each level is played on N seeds (1..N) twice: with every dish and tool
unlocked, and with only what a player has unlocked when the level starts
(`unlocks by-level`). The plays are shared out among runs of the headless
host, each run playing a batch of them one after another (`kitchen open`
seeds each play itself), and the runs go in parallel. Writes
OUT_DIR/balance.csv (one row a play) and OUT_DIR/balance.md (the summary).
"""
import argparse
import concurrent.futures
import csv
import os
import re
import subprocess
import sys
import tempfile
import time

KINDS = ["coins", "customers", "dish", "no-dustbin", "no-lost-customer"]
COUNTED = {"coins": "coins", "customers": "served", "dish": "dish_served"}
WIN_PERCENT = 65
THREE_STARS = 3
PROFILES = ["all", "by-level"]
KITCHEN = {1: "PlayArea", 2: "CP_PlayArea"}
MEMORY_DIR = "/dev/shm"

LINE = re.compile(
    r"bot plan: (?P<result>won|lost) stars (?P<stars>\d+) coins (?P<coins>-?\d+) served (?P<served>\d+) "
    r"tips (?P<tips>\d+) time (?P<time>\S+) level-time (?P<level_time>\d+) targets (?P<targets>.*?) "
    r"dish-served (?P<dish_served>\d+) lost-customers (?P<lost>\d+) first-lost (?P<first_lost>\S+) "
    r"wanted-then (?P<wanted>\d+) "
    r"secured (?P<secured>\S+) star-percent (?P<star>\d+) taps (?P<taps>\d+) refused (?P<refused>\d+) "
    r"coin-mark (?P<coin_mark>\d+)")


def play_lines(prison, level, profile, seed):
    unlocks = f"unlocks all {prison}" if profile == "all" else f"unlocks by-level {prison} {level} {seed}"
    return [unlocks, f"kitchen open {prison} {level} {seed}", "bot plan"]


def run_batch(sim, pack, prison, plays):
    """Plays a batch in as few runs as it takes: a run stops at a play that
    fails, which is reported, and the rest go to a new run."""
    rows = []
    while plays:
        args = [sim, "--scene", KITCHEN[prison], "--level", "1"]
        if prison == 2:
            args += ["--pack", pack]
        lines = ["store set isFirst true", "store set isFirst2 true", "app launch"]
        for p in plays:
            lines += play_lines(*p)
        start = time.monotonic()
        # The game flushes its store at every dish served: keep it in memory.
        with tempfile.TemporaryDirectory(dir=MEMORY_DIR if os.path.isdir(MEMORY_DIR) else None) as data:
            run = subprocess.run(args + ["--data-dir", data], input="\n".join(lines) + "\n", capture_output=True,
                                 text=True)
        wall = (time.monotonic() - start) / len(plays)
        found = [m for m in LINE.finditer(run.stdout)]
        for p, match in zip(plays, found):
            rows.append(row_of(p, match.groupdict(), wall))
        plays = plays[len(found):]
        if plays:
            tail = (run.stdout + run.stderr).strip().splitlines()
            rows.append(dict(zip(("prison", "level", "unlocks", "seed"), plays[0]),
                             result="error", missed=(tail[-1] if tail else "no output")[:120]))
            plays = plays[1:]
    return rows


def row_of(play, m, wall):
    prison, level, profile, seed = play
    row = {"prison": prison, "level": level, "unlocks": profile, "seed": seed, "wall_s": f"{wall:.2f}"}
    goals = {}
    keep_clean = []
    for item in m["targets"].split():
        kind, _, goal = item.partition(":")
        if goal:
            goals[kind] = int(goal)
        else:
            keep_clean.append(kind)
    row.update({k: m[k] for k in ("result", "stars", "coins", "served", "tips", "dish_served", "level_time")})
    row["targets"] = " ".join([f"{k} {g}" for k, g in goals.items()] + keep_clean)
    row["lost_customers"] = m["lost"]
    row["star_percent"] = m["star"]
    row["time_played"] = m["time"]
    row["secured_left_s"] = "" if m["secured"] == "-" else m["secured"]

    # What beat the level, and how close the play came to its goals: each
    # counted target's count over or under its goal, and the coins over or
    # under the star bar's first mark, in percent; the tightest is the margin.
    missed = []
    slack = []
    for kind, goal in goals.items():
        got = int(m[COUNTED[kind]])
        slack.append(((got - goal) / goal * 100 if goal else 0, kind))
        if got < goal:
            missed.append(f"{kind} {got}/{goal}")
    mark = int(m["coin_mark"]) * WIN_PERCENT / 100
    slack.append(((int(m["coins"]) - mark) / mark * 100 if mark else 0, "star bar"))
    if int(m["star"]) < WIN_PERCENT:
        missed.append(f"star bar {m['star']}%")
    if "no-lost-customer" in keep_clean and int(m["lost"]) > 0:
        missed.append(f"no-lost-customer at {m['first_lost']} s left, {m['wanted']} dishes wanted")
    if m["result"] == "lost" and not missed:
        missed.append("no-dustbin")
    worst = min(slack)
    row["missed"] = "; ".join(missed)
    row["margin"] = f"{worst[0]:+.0f}% {worst[1]}"
    if "no-lost-customer" in keep_clean and int(m["lost"]) > 0:
        # A lost customer ends the level there: how close it came is the clock it had left.
        row["margin"] = f"customer lost {m['first_lost']} s before the end"
    return row


def diagnosis(plays):
    """Which target beat a level on every seed, and how."""
    parts = []
    lost = [r for r in plays if "no-lost-customer" in r["missed"]]
    if lost:
        wanted = sorted(int(re.search(r"(\d+) dishes wanted", r["missed"]).group(1)) for r in lost)
        left = sorted(int(re.search(r"at (\d+) s left", r["missed"]).group(1)) for r in lost)
        parts.append(f"{len(lost)} of {len(plays)} plays lost a customer whose patience ran out while the seats "
                     f"wanted {wanted[len(wanted) // 2]} dishes (median; {left[0]} to {left[-1]} s left on the clock)")
    # A lost customer ends the level at once: the goals it leaves short are
    # told only for the plays that lost nobody.
    whole = [r for r in plays if r not in lost]
    for kind in COUNTED:
        short = [r for r in whole if re.search(rf"\b{kind} \d+/\d+", r["missed"])]
        if short:
            gaps = sorted(int(re.search(rf"{kind} (\d+)/(\d+)", r["missed"]).group(2)) -
                          int(re.search(rf"{kind} (\d+)/(\d+)", r["missed"]).group(1)) for r in short)
            parts.append(f"{len(short)} plays short of the {kind} goal (by {gaps[0]} to {gaps[-1]})")
    stars = [r for r in whole if "star bar" in r["missed"]]
    if stars:
        parts.append(f"{len(stars)} plays below the star bar's first mark")
    errors = [r for r in plays if r["result"] == "error"]
    if errors:
        parts.append(f"{len(errors)} plays did not run ({errors[0]['missed']})")
    return "; ".join(parts)


def summary(rows, seeds, wall):
    plays = [r for r in rows if r.get("result") in ("won", "lost")]
    errors = [r for r in rows if r.get("result") == "error"]
    by_level = {}
    for r in plays:
        by_level.setdefault((r["prison"], r["unlocks"], r["level"]), []).append(r)

    out = ["# Balance of the 100 levels", ""]
    out.append(f"The planning test player (`bot plan`) played every level of both prisons on {seeds} seeds, "
               f"once with every dish and tool unlocked and once with only what a player has unlocked when "
               f"the level starts; {len(rows)} plays in {wall:.0f} s on {os.cpu_count()} cores.")
    if errors:
        out.append(f"{len(errors)} plays failed to run: " + ", ".join(
            f"prison {r['prison']} level {r['level']} {r['unlocks']} seed {r['seed']} ({r['missed']})" for r in errors))
    out.append("")
    out.append("| prison | unlocks | levels won (any seed) | won with 3 stars (any seed) | plays won |")
    out.append("|---|---|---|---|---|")
    for prison in (1, 2):
        for profile in PROFILES:
            levels = [v for (p, u, _), v in by_level.items() if p == prison and u == profile]
            if not levels:
                continue
            won = sum(any(r["result"] == "won" for r in v) for v in levels)
            three = sum(any(r["result"] == "won" and int(r["stars"]) == THREE_STARS for r in v) for v in levels)
            plays_won = sum(r["result"] == "won" for v in levels for r in v)
            out.append(f"| {prison} | {profile} | {won}/{len(levels)} | {three}/{len(levels)} | "
                       f"{plays_won}/{sum(len(v) for v in levels)} |")
    out.append("")
    both = {}
    for (p, _, lv), v in by_level.items():
        both.setdefault((p, lv), []).extend(v)
    for prison in (1, 2):
        levels = [v for (p, _), v in both.items() if p == prison]
        if levels:
            won = sum(any(r["result"] == "won" and int(r["stars"]) == THREE_STARS for r in v) for v in levels)
            out.append(f"Prison {prison}: {won}/{len(levels)} levels won with 3 stars in one unlock profile or "
                       f"the other.")
    out.append("")
    out.append("By target kind (every dish and tool unlocked; a level counts under each of its kinds):")
    out.append("")
    out.append("| target | levels | won (any seed) | plays won |")
    out.append("|---|---|---|---|")
    for kind in KINDS:
        levels = [v for (p, u, _), v in by_level.items() if u == "all" and kind in v[0]["targets"].split()]
        if levels:
            won = sum(any(r["result"] == "won" for r in v) for v in levels)
            plays_won = sum(r["result"] == "won" for v in levels for r in v)
            out.append(f"| {kind} | {len(levels)} | {won} | {plays_won}/{sum(len(v) for v in levels)} |")
    out.append("")
    out.append("## Levels never won")
    out.append("")
    never = False
    for (prison, profile, level), v in sorted(by_level.items()):
        if any(r["result"] == "won" for r in v):
            continue
        never = True
        out.append(f"- prison {prison}, level {level} ({v[0]['targets']}), {profile}: {diagnosis(v)}")
    if not never:
        out.append("None.")
    out.append("")
    out.append("## Every level")
    out.append("")
    out.append("Per prison and level: the targets (goals of the first seed), the plays won of the seeds, and of "
               "the best play its stars, coins, the clock's seconds left when every target was met and the star "
               "bar stood at its first mark (or, lost, the target it missed), and its margin (its tightest target, in percent over or under the "
               "goal; the star bar against its 65 % mark; or the clock left when a customer was lost); then the targets the lost plays missed.")
    levels = sorted({(p, lv) for (p, _, lv) in by_level})
    for profile in PROFILES:
        out.append("")
        out.append(f"### Unlocks: {profile}")
        out.append("")
        out.append("| prison | level | targets | won | stars | coins | time left | margin | missed |")
        out.append("|---|---|---|---|---|---|---|---|---|")
        for prison, level in levels:
            v = by_level.get((prison, profile, level), [])
            if not v:
                continue
            won = [r for r in v if r["result"] == "won"]
            best = max(v, key=lambda r: (r["result"] == "won", int(r["stars"]), int(r["coins"])))
            left = f"{best['secured_left_s']} s" if best["result"] == "won" else best["missed"]
            missed = sorted({r["missed"].split(" ")[0] for r in v if r["result"] == "lost"})
            cells = [str(prison), str(level), v[0]["targets"], f"{len(won)}/{len(v)}", best["stars"], best["coins"],
                     left, best["margin"], ", ".join(missed)]
            out.append("| " + " | ".join(cells) + " |")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("pack")
    parser.add_argument("out")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--levels", default="1-50")
    parser.add_argument("--prisons", default="1,2")
    parser.add_argument("--unlocks", default=",".join(PROFILES))
    a = parser.parse_args()
    levels = []
    for part in a.levels.split(","):
        first, _, last = part.partition("-")
        levels += range(int(first), int(last or first) + 1)
    prisons = [int(p) for p in a.prisons.split(",")]
    profiles = a.unlocks.split(",")
    plays = [(p, lv, u, s) for p in prisons for lv in levels for u in profiles for s in range(1, a.seeds + 1)]
    # Batches of one prison each, the levels dealt out in turn so that the
    # long ones spread over every batch.
    batches = []
    for p in prisons:
        mine = [play for play in plays if play[0] == p]
        count = max(1, min(len(mine), a.jobs * 3 * len(mine) // len(plays)))
        batches += [(p, mine[i::count]) for i in range(count)]
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        done = pool.map(lambda b: run_batch(a.sim, a.pack, *b), batches)
        rows = sorted((r for batch in done for r in batch),
                      key=lambda r: (r["prison"], r["level"], PROFILES.index(r["unlocks"]), r["seed"]))
    wall = time.monotonic() - start
    os.makedirs(a.out, exist_ok=True)
    fields = ["prison", "level", "unlocks", "seed", "targets", "level_time", "result", "stars", "coins", "served",
              "tips", "dish_served", "lost_customers", "star_percent", "time_played", "secured_left_s", "missed",
              "margin", "wall_s"]
    with open(os.path.join(a.out, "balance.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=fields, extrasaction="ignore")
        w.writeheader()
        for r in rows:
            w.writerow(r)
    with open(os.path.join(a.out, "balance.md"), "w") as f:
        f.write(summary(rows, a.seeds, wall))
    print(f"balance: {len(rows)} plays in {wall:.1f} s; {os.path.join(a.out, 'balance.md')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
