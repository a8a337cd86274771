#!/usr/bin/env python3
"""Times building Miravel's voice archive from an empty cache, against espeak-ng in the same run.

Subject and reference go through the same build script (tools/generators/build_voice.py) with
the same number of jobs, each with a cache of its own that starts empty:
  VoiceBuild/open-jtalk   the Japanese texts of the speech list, spoken by Open JTalk (what the
                          data build does);
  VoiceBuild/espeak-ng    the kana of the same phrases, spoken by espeak-ng's Japanese voice
                          (what Miravel's voice was before Open JTalk; the reference).
Two more runs say where Open JTalk's time goes; they call open_jtalk alone, as many at once as
the build does, on the same texts:
  OpenJTalk/speak         open_jtalk making each clip's WAV, nothing else: the least the build
                          can cost with this engine and voice;
  OpenJTalk/analyse       the same at twenty times the speed: starting, loading the voice and
                          analysing the text stay, the vocoder has a twentieth of the samples.
From the two follows the work that grows with the clip's samples (the vocoder, with parameter
generation): OpenJTalk/vocoder. It grows with the voice's sample rate (48 kHz here).

Usage: voice_build_bench.py --speech BUILD/data/ja.speech --phrases data/phrases
                            [--jobs N] [--repetitions N] [--out results.json]
Prints a Markdown table of medians (wall and CPU seconds of the processes started) and the
ratios to the reference. Nothing passes or fails on a time.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GENERATORS = os.path.join(ROOT, "tools", "generators")
BUILD_VOICE = os.path.join(GENERATORS, "build_voice.py")
sys.dont_write_bytecode = True   # nothing written into the source tree
sys.path.insert(0, GENERATORS)
# The list as the build reads it, and the dictionary and voice the build speaks with.
from build_voice import JTALK_DICTIONARY, JTALK_VOICE, read_speech_list  # noqa: E402

JTALK = ["open_jtalk", "-x", JTALK_DICTIONARY, "-m", JTALK_VOICE]


def read_kana(folder):
    """The `kana` field of every phrase record of the phrase sources, by id."""
    kana = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.txt"))):
        current = None
        with open(path, encoding="utf-8") as source:
            for line in source:
                line = line.rstrip("\n")
                head = line[1:].split("=")[0].strip()   # "@ID" or, in a template's words, "@ID = word"
                if line.startswith("@") and head.isdigit():
                    current = int(head)
                elif current is not None and line.startswith("kana:"):
                    kana[current] = line[len("kana:"):].strip()
    return kana


def write_list(path, lines):
    with open(path, "w", encoding="utf-8") as out:
        out.writelines(f"{clip}\t{text}\n" for clip, text in lines)


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(work):
    """Wall and CPU seconds (of the processes `work` starts) of one call of `work`."""
    cpu = children_cpu()
    started = time.monotonic()
    work()
    return time.monotonic() - started, children_cpu() - cpu


def build(engine_args, speech, jobs, scratch):
    cache = tempfile.mkdtemp(dir=scratch, prefix="cache-")
    try:
        subprocess.run([sys.executable, BUILD_VOICE, *engine_args, "--speech", speech, "--jobs", str(jobs),
                        "--cache", cache, "--out", os.path.join(cache, "voice.dat")],
                       check=True, stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(cache, ignore_errors=True)


def jtalk_alone(texts, extra, jobs, scratch):
    folder = tempfile.mkdtemp(dir=scratch, prefix="jtalk-")

    def speak(numbered):
        number, text = numbered
        wav = os.path.join(folder, f"{number}.wav")
        subprocess.run([*JTALK, *extra, "-ow", wav], input=text.encode("utf-8"), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.unlink(wav)

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            list(pool.map(speak, enumerate(texts)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--speech", required=True, help="Miravel's speech list (BUILD/data/ja.speech)")
    parser.add_argument("--phrases", default=os.path.join(ROOT, "data", "phrases"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--repetitions", type=int, default=1)
    parser.add_argument("--out")
    args = parser.parse_args()

    spoken = [(clip, text) for clip, text, _ in read_speech_list(args.speech)]
    kana = read_kana(args.phrases)
    missing = [clip for clip, _ in spoken if clip not in kana]
    if not spoken or missing:
        sys.exit(f"voice_build_bench: {args.speech} is empty or names phrases without kana ({missing[:5]})")
    texts = sorted({text for _, text in spoken})   # the build speaks each text once

    scratch = tempfile.mkdtemp(prefix="voice-bench-")
    try:
        kana_list = os.path.join(scratch, "kana.speech")
        write_list(kana_list, [(clip, kana[clip]) for clip, _ in spoken])
        runs = {
            "VoiceBuild/espeak-ng": lambda: build(["--engine", "espeak-ng", "--voice", "ja"], kana_list,
                                                  args.jobs, scratch),
            "VoiceBuild/open-jtalk": lambda: build(["--engine", "open-jtalk", "--readings",
                                                    os.path.join(scratch, "ja.readings")],
                                                   args.speech, args.jobs, scratch),
            "OpenJTalk/speak": lambda: jtalk_alone(texts, [], args.jobs, scratch),
            "OpenJTalk/analyse": lambda: jtalk_alone(texts, ["-r", "20"], args.jobs, scratch),
        }
        times = {name: [] for name in runs}
        for _ in range(args.repetitions):
            for name, work in runs.items():
                times[name].append(timed(work))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    median = {name: (statistics.median(w for w, _ in runs_), statistics.median(c for _, c in runs_))
              for name, runs_ in times.items()}
    reference = median["VoiceBuild/espeak-ng"]
    speak, analyse = median["OpenJTalk/speak"], median["OpenJTalk/analyse"]
    # speak = fixed + V and analyse = fixed + V / 20, so V = (speak - analyse) * 20 / 19
    vocoder = ((speak[0] - analyse[0]) * 20 / 19, (speak[1] - analyse[1]) * 20 / 19)
    print(f"{len(spoken)} clips, {len(texts)} texts, {args.jobs} jobs, {args.repetitions} repetition(s), "
          f"load before {os.getloadavg()[0]:.2f}")
    print()
    print("| run | median wall | median CPU | wall / espeak-ng build |")
    print("|---|---|---|---|")
    rows = list(median.items()) + [("OpenJTalk/vocoder (speak - analyse)", vocoder)]
    for name, (wall, cpu) in rows:
        print(f"| {name} | {wall:.1f} s | {cpu:.1f} s | {wall / reference[0]:.2f}x |")
    if args.out:
        with open(args.out, "w", encoding="utf-8") as out:
            json.dump({"clips": len(spoken), "texts": len(texts), "jobs": args.jobs,
                       "runs": {name: {"wall_s": wall, "cpu_s": cpu} for name, (wall, cpu) in rows},
                       "reference": "VoiceBuild/espeak-ng"}, out, indent=1)


if __name__ == "__main__":
    main()
