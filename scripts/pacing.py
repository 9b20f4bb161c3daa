#!/usr/bin/python3
"""Turns autoplay logs into a pacing table (CSV) and chart (PNG), and checks them.

Usage: scripts/pacing.py [--check] OUT_DIR LOG [LOG ...]   (one log per seed, named <anything>-seed<N>.log)

Reads the bot's lines: the variant it plays ("playing the variant V"), the once-a-minute status
    [autoplay MM:SS.s] minute: island N, gold G, honey H, bees B (owned O, gathering K), ...
its island lines ("paid the next island with ...") and the first piece broken on each island
("first piece on island N after S s"). Draws, for each variant, the island number against game
minutes for every seed beside the designer's target island times (3 minutes on the first island
and two more on each next one; the Control panel also shows the pacing model's, the "minutes on it"
column of the Pacing table in content/README.md), and below them the honey per minute and the share
of the island's flowers standing.

With --check it exits 1 when, for any variant (over its own seeds):
- the seeds' median minute of reaching an island from the third to the tenth is more than a fifth
  off the target;
- a run has a game minute with no honey coming in, other than the minutes that overlap the first
  minute on an island;
- a run spends 5 % of its minutes or more with 5 % or fewer of the island's flowers standing;
- on some island the keeper's first piece breaks more than 20 s after the bot arrived there.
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
FIRST_PIECE = re.compile(r"\[autoplay (\d+):([\d.]+)\] first piece on island (\d+) after ([\d.]+) s")
VARIANT = re.compile(r"\] playing the variant (\S+)")
SEED = re.compile(r"seed(\d+)")

VARIANTS = ("Control", "AB1_LateGameReworked", "AB3_EarlierBonusLevel")
CHECKED_ISLANDS = range(3, 11)
CHECK_TOLERANCE = 0.2
BALD_SHARE = 0.05         # of the island's flowers standing: a minute at or below is a bald minute
BALD_MINUTES_AT_MOST = 0.05  # of a run's minutes, exclusive
FIRST_PIECE_SECONDS = 20


def clock(m):
    return int(m.group(1)) + float(m.group(2)) / 60.0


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


class Run:
    def __init__(self, path, seed):
        self.path, self.seed = path, seed
        self.variant = "?"
        self.minutes, self.islands, self.first_pieces = [], [], {}
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = MINUTE.search(line)
                if m:
                    self.minutes.append({
                        "minute": round(clock(m), 2), "island": int(m.group(3)), "gold": float(m.group(4)),
                        "honey": float(m.group(5)), "bees": int(m.group(6)), "gathering": int(m.group(8)),
                        "flowers_alive": int(m.group(9)), "flowers": int(m.group(10)),
                        "honey_this_minute": float(m.group(11)),
                    })
                    continue
                m = ISLAND.search(line)
                if m:
                    self.islands.append((int(m.group(3)), clock(m)))
                    continue
                m = FIRST_PIECE.search(line)
                if m:
                    self.first_pieces.setdefault(int(m.group(3)), float(m.group(4)))
                    continue
                m = VARIANT.search(line)
                if m:
                    self.variant = m.group(1)

    def reached(self, island):
        return next((t for i, t in self.islands if i == island), None)

    def arrivals(self):
        """(island, game minute the island was paid for; 0 for the first)."""
        return [(1, 0.0)] + self.islands

    def faults(self):
        """What a player would meet: minutes with no honey, bald minutes, a slow first piece."""
        out = []
        arrived = [t for _, t in self.arrivals()]
        # A minute line covers the minute before it; the minutes that overlap an island's first
        # minute (the walk from the changer, the fade, the first swings) may bring nothing.
        dry = [r["minute"] for r in self.minutes
               if r["honey_this_minute"] <= 0 and not any(r["minute"] - 2 < a <= r["minute"] for a in arrived)]
        if dry:
            out.append(f"no honey in the minute to {', '.join(f'{m:.0f}' for m in dry)}")
        bald = self.bald_minutes()
        if self.minutes and bald / len(self.minutes) >= BALD_MINUTES_AT_MOST:
            out.append(f"{bald} of {len(self.minutes)} minutes with {BALD_SHARE:.0%} or fewer of the flowers standing")
        end = self.minutes[-1]["minute"] if self.minutes else 0
        for island, at in self.arrivals():
            s = self.first_pieces.get(island)
            if s is None and end - at > 1:
                out.append(f"island {island}: no piece broken by the keeper")
            elif s is not None and s > FIRST_PIECE_SECONDS:
                out.append(f"island {island}: first piece after {s:.0f} s")
        return out

    def bald_minutes(self):
        return sum(1 for r in self.minutes if r["flowers_alive"] <= BALD_SHARE * r["flowers"])

    def zero_minutes(self):
        arrived = [t for _, t in self.arrivals()]
        return sum(1 for r in self.minutes
                   if r["honey_this_minute"] <= 0 and not any(r["minute"] - 2 < a <= r["minute"] for a in arrived))


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def write_tables(out, target, runs):
    with open(os.path.join(out, "pacing.csv"), "w", newline="") as f:
        w = csv.writer(f)
        keys = list(runs[0].minutes[0].keys())
        w.writerow(["variant", "seed"] + keys)
        for r in runs:
            for row in r.minutes:
                w.writerow([r.variant, r.seed] + [row[k] for k in keys])
    horizon = max(r.minutes[-1]["minute"] for r in runs)
    with open(os.path.join(out, "islands.csv"), "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["island reached", "target minute"] + [f"{r.variant} seed {r.seed}" for r in runs])
        for island, t in target:
            got = [f"{r.reached(island):.1f}" if r.reached(island) is not None else "" for r in runs]
            if t > horizon and not any(got):
                break
            w.writerow([island, f"{t:.0f}"] + got)


def draw(out, target, model, groups):
    variants = [v for v in groups]
    fig, axes = plt.subplots(len(variants) + 2, 1, figsize=(9, 3.2 * (len(variants) + 2)), sharex=True)
    horizon = max(r.minutes[-1]["minute"] for runs in groups.values() for r in runs)
    colors = dict(zip(VARIANTS, ("tab:blue", "tab:orange", "tab:green")))
    for ax, variant in zip(axes, variants):
        for r in groups[variant]:
            xs = [row["minute"] for row in r.minutes]
            ax.step(xs, [row["island"] for row in r.minutes], where="post", alpha=0.8, label=f"bot, seed {r.seed}")
        lines = [(target, "--", "the designer's target")]
        if variant == "Control":
            lines.append((model, ":", "the pacing model"))
        for line, style, label in lines:
            tx = [0.0] + [t for _, t in line if t <= horizon * 1.2]
            ty = [1] + [i for i, t in line if t <= horizon * 1.2]
            ax.step(tx, ty, where="post", color="black", linestyle=style, label=label)
        ax.set_ylabel(f"island ({variant})")
        ax.legend(loc="upper left", fontsize=7)
    honey, standing = axes[-2], axes[-1]
    for variant in variants:
        for n, r in enumerate(groups[variant]):
            xs = [row["minute"] for row in r.minutes]
            label = variant if n == 0 else None
            c = colors.get(variant)
            honey.plot(xs, [max(row["honey_this_minute"], 1) for row in r.minutes], color=c, alpha=0.5,
                       linewidth=0.8, label=label)
            standing.plot(xs, [100.0 * row["flowers_alive"] / max(row["flowers"], 1) for row in r.minutes],
                          color=c, alpha=0.5, linewidth=0.8, label=label)
    honey.set_yscale("log")
    honey.set_ylabel("honey collected per minute")
    honey.legend(loc="upper left", fontsize=7)
    standing.axhline(100 * BALD_SHARE, color="black", linestyle="--", linewidth=0.8)
    standing.set_ylim(0, 100)
    standing.set_ylabel("% of the flowers standing")
    standing.set_xlabel("game minutes")
    standing.legend(loc="lower left", fontsize=7)
    for a in axes:
        a.grid(True, alpha=0.3)
    fig.suptitle("Pacing: the autoplay bot against the designer's island times, per variant")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "pacing.png"), dpi=80)


def check(target, groups):
    """0 when every variant keeps the pace on its seeds and no run meets a bald or dry island."""
    failed = 0
    for variant in VARIANTS:
        if len(groups.get(variant, [])) < 3:
            failed += 1
            print(f"pacing check: {variant}: {len(groups.get(variant, []))} runs; a median needs 3 or more: OFF")
    for variant, runs in groups.items():
        for island, t in target:
            if island not in CHECKED_ISLANDS:
                continue
            got = [r.reached(island) for r in runs]
            m = median([g if g is not None else float("inf") for g in got])
            ok = abs(m - t) <= CHECK_TOLERANCE * t
            failed += not ok
            print(f"pacing check: {variant}: island {island}: median {m:.1f} min, target {t:.0f}: "
                  f"{'ok' if ok else 'OFF'}")
        for r in runs:
            slowest = max(r.first_pieces.values(), default=float("nan"))
            print(f"pacing check: {variant} seed {r.seed}: {r.zero_minutes()} minutes without honey, "
                  f"{r.bald_minutes()} of {len(r.minutes)} bald, first piece after at most {slowest:.1f} s")
            for fault in r.faults():
                failed += 1
                print(f"pacing check: {variant} seed {r.seed}: {fault}: OFF")
    return 1 if failed else 0


def main():
    args = sys.argv[1:]
    checking = bool(args) and args[0] == "--check"
    if checking:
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
        run = Run(path, int(m.group(1)) if m else len(runs) + 1)
        if not run.minutes:
            sys.exit(f"pacing: no minute lines in {path}")
        runs.append(run)
    groups = {}
    for r in runs:
        groups.setdefault(r.variant, []).append(r)
    groups = dict(sorted(groups.items(), key=lambda kv: VARIANTS.index(kv[0]) if kv[0] in VARIANTS else 99))

    write_tables(out, target, runs)
    draw(out, target, model, groups)
    print(f"pacing: wrote {out}/pacing.csv, {out}/islands.csv and {out}/pacing.png")
    with open(os.path.join(out, "islands.csv")) as f:
        print(f.read().rstrip())
    if checking:
        sys.exit(check(target, groups))


if __name__ == "__main__":
    main()
