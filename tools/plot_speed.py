#!/usr/bin/python3
"""Draws docs/speed.png from the times tools/bench_ratios.sh measured:
New Game's draw and Add Word's save against the word file's size, log-log,
in both layouts, with cat and copy + fsync of the same files beside them,
and New Game's reading of the file alone, which looks at nothing.

    tools/plot_speed.py build-perf/speed.csv docs/speed.png

Needs Debian's python3-matplotlib; the same figures always give the same picture.
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")
matplotlib.rcParams["svg.hashsalt"] = "tamvory"
import matplotlib.pyplot as plt  # noqa: E402

LAYOUTS = {"eleven": "11 categories", "one": "every word a candidate"}


def main(source, target):
    with open(source, newline="") as table:
        rows = list(csv.DictReader(table))
    figure, axes = plt.subplots(figsize=(8, 5.5), dpi=100)
    for layout, name in LAYOUTS.items():
        mine = sorted((r for r in rows if r["layout"] == layout), key=lambda r: int(r["bytes"]))
        megabytes = [int(r["bytes"]) / 1e6 for r in mine]
        style = "-" if layout == "one" else "--"
        axes.plot(megabytes, [float(r["new_game_ms"]) for r in mine], "o" + style,
                  color="tab:blue", label=f"New Game, {name}")
        axes.plot(megabytes, [float(r["save_ms"]) for r in mine], "s" + style,
                  color="tab:red", label=f"Add Word's save, {name}")
        axes.plot(megabytes, [float(r["cat_ms"]) for r in mine], "." + style,
                  color="tab:gray", label=f"cat, {name}")
    eleven = sorted((r for r in rows if r["layout"] == "eleven"), key=lambda r: int(r["bytes"]))
    axes.plot([int(r["bytes"]) / 1e6 for r in eleven],
              [float(r["copy_fsync_ms"]) for r in eleven], "^:", color="black",
              label="copy + fsync")
    axes.plot([int(r["bytes"]) / 1e6 for r in eleven],
              [float(r["read_only_ms"]) for r in eleven], "x:", color="tab:blue",
              label="New Game's reading alone, 11 categories")
    axes.set_xscale("log")
    axes.set_yscale("log")
    axes.set_xlabel("word file size (MB)")
    axes.set_ylabel("time (ms, median)")
    axes.set_title("Tamvory: time against the word file's size")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend(fontsize="small")
    figure.tight_layout()
    figure.savefig(target, metadata={"Software": None})


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
