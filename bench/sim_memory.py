#!/usr/bin/env python3
"""The headless driver's memory over many levels: lexitro-sim plays LEVELS levels (each answer typed on
the keys and submitted, then frames until the next level takes keys) without ever asking for its logs,
ad results or events, and prints its VmRSS (from /proc) at the given levels.

Usage: bench/sim_memory.py [--sim build/bin/lexitro-sim] [--levels 2000] [--at 10,100,500,1000,2000]
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", default="build/bin/lexitro-sim")
    parser.add_argument("--levels", type=int, default=2000)
    parser.add_argument("--drain", default="", help="commands sent after every level, comma-separated")
    parser.add_argument("--data-dir", help="play in this folder and keep it (default: a fresh one, removed)")
    parser.add_argument("--at", default="10,100,500,1000,2000")
    args = parser.parse_args()
    marks = sorted({int(m) for m in args.at.split(",") if int(m) <= args.levels})

    data = args.data_dir or tempfile.mkdtemp(prefix="lexitro-sim-memory-")
    sim = subprocess.Popen([args.sim, "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(line):
        sim.stdin.write(line + "\n")
        sim.stdin.flush()
        answer = json.loads(sim.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{line}: {answer['error']}")
        return answer

    try:
        send("pref set user_current_level int 4")
        send("start")
        send("advance 2.5")
        send("click MainScreen/PlayButton")
        send("advance 0.5")
        first = send("state")["level"]
        print("| levels played | VmRSS |")
        print("| --- | --- |")
        for played in range(1, args.levels + 1):
            state = send("state")
            level = state["level"]
            send("type " + state["answer"].lower())
            send("enter")
            # The win's reveal, the congratulations, then the next answer on a board taking keys.
            for _ in range(200):
                send("advance 0.5")
                state = send("state")
                # An interstitial now and then, watched to its end.
                if state["ads"]["overlay"]:
                    send("ads finish")
                    continue
                if state["level"] != level and not state["congratulating"] and state["canType"]:
                    break
            else:
                raise RuntimeError(f"level {level} never ended")
            for command in filter(None, args.drain.split(",")):
                send(command)
            if played in marks:
                print(f"| {played} | {rss_kib(sim.pid) / 1024:.1f} MiB |", flush=True)
        print(f"(from level {first} to {state['level']})")
    finally:
        sim.stdin.close()
        sim.wait()
        if not args.data_dir:
            shutil.rmtree(data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
