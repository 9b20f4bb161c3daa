#!/usr/bin/python3
"""Turns autoplay logs into a pacing table (CSV) and chart (PNG).

Usage: scripts/pacing.py [--check] OUT_DIR LOG [LOG ...]   (one log per seed, named <anything>-seed<N>.log)

Reads the bot's once-a-minute status lines
    [autoplay MM:SS.s] minute: island N, gold G, honey H, bees B (owned O, gathering K), ...
and its island lines ("paid the next island with ..."), and draws gold, honey and the island
number against game minutes for every seed, with the designer's target island times (3 minutes on
the first island and two more on each next one) and the pacing model's (the "minutes on it"
column of the Pacing table in content/README.md) drawn beside them.

With --check it exits 1 when the seeds' median minute of reaching an island from the third to the
tenth is more than a fifth off the target (the seeds should all draw the same variant).
"""
import csv
import os
import re
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

MINUTE = re.compile(
    r"\[autoplay (\d+):([\d.]+)\] minute: island (\d+), gold ([\d.e+]+), honey ([\d.e+]+), "
    r"bees (\d+) \(owned (\d+), gathering (\d+)\), flowers alive (\d+) of (\d+), "
    r"honey collected this minute ([\d.e+]+)")
ISLAND = re.compile(r"\[autoplay (\d+):([\d.]+)\] paid the next island with \w+: island (\d+)")
SEED = re.compile(r"seed(\d+)")


CHECKED_ISLANDS = range(3, 11)
CHECK_TOLERANCE = 0.2


def target_minutes(count=20):
    """The designer's game minutes of reaching islands 2, 3, ...: 3 minutes on the first island
    and two more on each next one."""
    reached, t = [], 0.0
    for i in range(count):
        t += 3 + 2 * i
        reached.append((i + 2, t))
    return reached


def model_minutes(readme):
    """Cumulative game minutes at which the pacing model's player reaches islands 2, 3, ..."""
    rows = []
    in_pacing = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_pacing = line.strip() == "## Pacing"
            m = re.match(r"\|\s*(\d+)\s*\|\s*\w+\s*\|\s*\d+\s*\|[^|]*\|\s*([\d.]+)\s*\|", line) if in_pacing else None
            if m:
                rows.append((int(m.group(1)), float(m.group(2))))
    reached, t = [], 0.0
    for island, minutes in sorted(rows):
        t += minutes
        reached.append((island + 1, t))
    return reached


def read_log(path):
    minutes, islands = [], []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = MINUTE.search(line)
            if m:
                t = int(m.group(1)) + float(m.group(2)) / 60.0
                minutes.append({
                    "minute": round(t, 2), "island": int(m.group(3)), "gold": float(m.group(4)),
                    "honey": float(m.group(5)), "bees": int(m.group(6)), "gathering": int(m.group(8)),
                    "flowers_alive": int(m.group(9)), "flowers": int(m.group(10)),
                    "honey_this_minute": float(m.group(11)),
                })
                continue
            m = ISLAND.search(line)
            if m:
                islands.append((int(m.group(3)), int(m.group(1)) + float(m.group(2)) / 60.0))
    return minutes, islands


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if len(args) < 2:
        sys.exit(__doc__)
    out, logs = args[0], args[1:]
    os.makedirs(out, exist_ok=True)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = target_minutes()
    model = model_minutes(os.path.join(root, "content", "README.md"))

    runs = []
    for path in logs:
        m = SEED.search(os.path.basename(path))
        seed = int(m.group(1)) if m else len(runs) + 1
        minutes, islands = read_log(path)
        if not minutes:
            sys.exit(f"pacing: no minute lines in {path}")
        runs.append((seed, minutes, islands))

    with open(os.path.join(out, "pacing.csv"), "w", newline="") as f:
        w = csv.writer(f)
        keys = list(runs[0][1][0].keys())
        w.writerow(["seed"] + keys)
        for seed, minutes, _ in runs:
            for row in minutes:
                w.writerow([seed] + [row[k] for k in keys])

    with open(os.path.join(out, "islands.csv"), "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["island reached", "target minute"] + [f"seed {s}" for s, _, _ in runs])
        horizon = max(r[1][-1]["minute"] for r in runs)
        for island, t in target:
            got = []
            for _, _, islands in runs:
                hit = [m for i, m in islands if i == island]
                got.append(f"{hit[0]:.1f}" if hit else "")
            if t > horizon and not any(got):
                break
            w.writerow([island, f"{t:.0f}"] + got)

    fig, axes = plt.subplots(3, 1, figsize=(9, 10), sharex=True)
    for seed, minutes, _ in runs:
        xs = [r["minute"] for r in minutes]
        axes[0].step(xs, [r["island"] for r in minutes], where="post", label=f"bot, seed {seed}")
        axes[1].plot(xs, [max(r["gold"], 1) for r in minutes], label=f"seed {seed}")
        axes[2].plot(xs, [max(r["honey_this_minute"], 1) for r in minutes], label=f"seed {seed}")
    horizon = max(r[1][-1]["minute"] for r in runs)
    for line, style, label in ((target, "--", "the designer's target"), (model, ":", "the pacing model")):
        tx = [0.0] + [t for _, t in line if t <= horizon * 1.2]
        ty = [1] + [i for i, t in line if t <= horizon * 1.2]
        axes[0].step(tx, ty, where="post", color="black", linestyle=style, label=label)
    axes[0].set_ylabel("island")
    axes[0].legend(loc="upper left", fontsize=8)
    axes[1].set_yscale("log")
    axes[1].set_ylabel("gold held")
    axes[2].set_yscale("log")
    axes[2].set_ylabel("honey collected per minute")
    axes[2].set_xlabel("game minutes")
    for a in axes:
        a.grid(True, alpha=0.3)
    fig.suptitle("Pacing: the autoplay bot against the designer's island times")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "pacing.png"), dpi=90)
    print(f"pacing: wrote {out}/pacing.csv, {out}/islands.csv and {out}/pacing.png")
    with open(os.path.join(out, "islands.csv")) as f:
        print(f.read().rstrip())
    if check:
        sys.exit(check_pacing(target, runs))


def check_pacing(target, runs):
    """0 when the seeds' median minute of reaching each checked island is within the tolerance."""
    failed = 0
    for island, t in target:
        if island not in CHECKED_ISLANDS:
            continue
        got = sorted(next((m for i, m in islands if i == island), float("inf")) for _, _, islands in runs)
        median = got[len(got) // 2]
        ok = abs(median - t) <= CHECK_TOLERANCE * t
        failed += not ok
        print(f"pacing check: island {island}: median {median:.1f} min, target {t:.0f}: {'ok' if ok else 'OFF'}")
    return 1 if failed else 0


if __name__ == "__main__":
    main()
