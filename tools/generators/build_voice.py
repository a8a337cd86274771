#!/usr/bin/env python3
"""Builds an edition's voice archive: every line of the speech list synthesised, brought to one
speech level (loudness.py), encoded by lame as mono 22,050 Hz MP3 and packed into one archive.

Two engines speak: espeak-ng (Mandarin from PinYin, Korean from Hangul) and Open JTalk with its
HTS voice (Japanese, from the written text, which its analyser reads into words, readings and
accents). Open JTalk's analysis is also written out (--readings), for the linter to hold the
reading it spoke against the phrase's kana.

Archive layout (little-endian), as the programs' archive reader expects it:
   0   8   signature "PBVOICE\\0"
   8   4   format version (1)
  12   4   sample rate of every clip (22050)
  16   2   channels (1)
  18   2   bits per sample after decoding (16)
  20   8   voice name, ASCII, zero-padded (for people looking at the file)
  28   8   zero
  36   4   entry count N (signed)
  40   4   data base offset B = 44 + 12 N
  44  12N  index: clip number, offset from B, length in bytes (unsigned each)
   B  ...  the clips, in index order, back to back
Clip numbers are the phrase ids of the speech list, so they stay the same when phrases are
added or removed.

Speaking is slow next to everything else in the build, so each clip (and each Open JTalk
reading) is kept in a cache outside the source tree, keyed by everything that shapes it (voice,
text, engine and encoder versions and settings, the speech level). Only clips whose key is new
are spoken; the cache is never needed for a correct archive, only for a fast one. Up to JOBS
clips are made at once.

Usage: build_voice.py [--engine espeak-ng|open-jtalk] --speech LIST --out voice.dat
                      [--voice VOICE] [--pinyin] [--readings FILE] [--jobs N] [--cache DIR]
  --voice     espeak-ng: the voice name; open-jtalk: the .htsvoice file (default: Debian's).
  --pinyin    the texts are PinYin with tone marks; they are spoken as tone numbers
              (ni3 hao3), the form the cmn-latn-pinyin voice reads.
  --readings  open-jtalk: writes "ID<TAB>reading of the written text<TAB>reading of the
              spoken text" per clip, in katakana as the analyser gives it.
The speech list has one "ID<TAB>SPOKEN[<TAB>WRITTEN]" line per clip; WRITTEN (the phrase's
own text, when a recorded reading decision has it spoken otherwise) is only analysed.
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unicodedata

import loudness
from datafile import fail, write_if_changed

SIGNATURE = b"PBVOICE\0"
FORMAT_VERSION = 1
SAMPLE_RATE = 22050
LAME_ARGS = ["--quiet", "-r", "-s", "22.05", "--bitwidth", "16", "--signed", "--little-endian",
             "-m", "m", "-b", "32"]
# No dither when sox resamples: its random noise would make every build's clips differ.
SOX_ARGS = ["-D"]
PIPELINE_VERSION = "2"   # 2: every clip brought to one speech level

JTALK_DICTIONARY = "/var/lib/mecab/dic/open-jtalk/naist-jdic"
JTALK_VOICE = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"
JTALK_PACKAGES = ["open-jtalk", "open-jtalk-mecab-naist-jdic", "hts-voice-nitech-jp-atr503-m001"]

TONES = {
    "ā": ("a", 1), "á": ("a", 2), "ǎ": ("a", 3), "à": ("a", 4),
    "ē": ("e", 1), "é": ("e", 2), "ě": ("e", 3), "è": ("e", 4),
    "ī": ("i", 1), "í": ("i", 2), "ǐ": ("i", 3), "ì": ("i", 4),
    "ō": ("o", 1), "ó": ("o", 2), "ǒ": ("o", 3), "ò": ("o", 4),
    "ū": ("u", 1), "ú": ("u", 2), "ǔ": ("u", 3), "ù": ("u", 4),
    "ǖ": ("ü", 1), "ǘ": ("ü", 2), "ǚ": ("ü", 3), "ǜ": ("ü", 4),
    "ń": ("n", 2), "ň": ("n", 3), "ǹ": ("n", 4), "ḿ": ("m", 2),
}


def pinyin_to_numbers(text):
    """'nǐ hǎo ma' -> 'ni3 hao3 ma5'. Characters that are not letters end a syllable."""
    out = []
    for word in unicodedata.normalize("NFC", text).lower().split():
        letters = []
        tone = 5
        for ch in word:
            if ch in TONES:
                base, tone = TONES[ch]
                letters.append(base)
            elif ch.isalpha():
                letters.append(ch)
        if letters:
            out.append("".join(letters) + str(tone))
    return " ".join(out)


def tool_version(command):
    try:
        done = subprocess.run(command, capture_output=True, text=True, check=False)
    except OSError as error:
        fail("build_voice", f"cannot run {command[0]}: {error}")
    return (done.stdout or done.stderr).splitlines()[0] if (done.stdout or done.stderr) else command[0]


def package_versions(packages, files):
    """The installed versions of Debian packages; where dpkg cannot tell, the files' sizes."""
    try:
        done = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${Version}\n", *packages],
                              capture_output=True, text=True, check=False)
        if done.returncode == 0 and done.stdout.strip():
            return done.stdout.strip()
    except OSError:
        pass
    return " ".join(f"{path}:{os.path.getsize(path)}" for path in files if os.path.exists(path))


def read_speech_list(path):
    """[(clip, spoken, written)]; written is the spoken text when the line has no third field."""
    clips = []
    seen = set()
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            fields = line.split("\t")
            try:
                clip = int(fields[0])
            except ValueError:
                fail("build_voice", f"{path}:{number}: the clip number is not an integer")
            if clip in seen:
                continue  # the first entry of a number is the one the programs would find
            spoken = fields[1] if len(fields) > 1 else ""
            written = fields[2] if len(fields) > 2 and fields[2] else spoken
            seen.add(clip)
            clips.append((clip, spoken, written))
    return clips


def run(command, stdin=None):
    done = subprocess.run(command, input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def to_pcm(wav_path):
    """The WAV file as 16-bit mono samples at the archive's rate (sox resamples Open JTalk's
    48 kHz; espeak-ng already speaks at 22,050 Hz)."""
    return run(["sox", *SOX_ARGS, wav_path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-c", "1",
                "-r", str(SAMPLE_RATE), "-"])


def parse_jtalk_trace(trace):
    """What Open JTalk says for a text, from its trace: the pronunciation field of each word
    of its text analysis (katakana with ー for long vowels, ワ, エ, オ for the particles, ’ for a
    devoiced vowel, and the analyser's punctuation), joined."""
    reading = []
    inside = False
    for line in trace.splitlines():
        if line.startswith("[Text analysis result]"):
            inside = True
            continue
        if inside:
            if not line.strip() or line.startswith("["):
                break
            fields = line.split(",")
            if len(fields) >= 13:   # surface (which may hold commas) and 12 fields
                reading.append(fields[-4])
    return "".join(reading)


class Engine:
    """Speaks one text into a WAV file; Open JTalk also gives its analysis."""

    def __init__(self, args):
        self.args = args
        self.jtalk = args.engine == "open-jtalk"
        needed = ["sox", "lame"] + (["open_jtalk"] if self.jtalk else ["espeak-ng"])
        for program in needed:
            if shutil.which(program) is None:
                fail("build_voice", f"{program} is not installed (tools/setup.sh installs it)")
        if self.jtalk:
            for path in (args.voice, args.dictionary):
                if not os.path.exists(path):
                    fail("build_voice", f"{path} is missing (tools/setup.sh installs the Open JTalk packages)")
            engine = package_versions(JTALK_PACKAGES, [args.voice])
            self.analyser_key = f"{args.dictionary}\n{engine}"
        else:
            engine = tool_version(["espeak-ng", "--version"])
        self.versions = "\n".join([engine, tool_version(["lame", "--version"]), tool_version(["sox", "--version"]),
                                   " ".join(LAME_ARGS), " ".join(SOX_ARGS), f"level {loudness.TARGET_DB}",
                                   PIPELINE_VERSION])

    def say(self, text, wav, trace=None):
        if self.jtalk:
            command = ["open_jtalk", "-x", self.args.dictionary, "-m", self.args.voice, "-ow", wav]
            if trace:
                command += ["-ot", trace]
            run(command, text.encode("utf-8"))
        else:
            run(["espeak-ng", "-v", self.args.voice, "-w", wav, "--stdin"], text.encode("utf-8"))

    def analyse(self, text, folder):
        """Open JTalk's reading of `text`. The sound is not kept, so it is made at twenty times
        the speed: the analysis is the same and the vocoder has a twentieth of the work."""
        os.makedirs(folder, exist_ok=True)
        fd, trace = tempfile.mkstemp(dir=folder, prefix=".trace-", suffix=".txt")
        os.close(fd)
        try:
            run(["open_jtalk", "-x", self.args.dictionary, "-m", self.args.voice, "-r", "20", "-ot", trace],
                text.encode("utf-8"))
            with open(trace, encoding="utf-8", errors="replace") as lines:
                return parse_jtalk_trace(lines.read())
        finally:
            os.unlink(trace)


def cached(path):
    return os.path.exists(path) and os.path.getsize(path) > 0


def store(path, data):
    """Writes a cache entry whole or not at all (parallel builds may share the cache)."""
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    fd, partial = tempfile.mkstemp(dir=folder, prefix=".partial-")
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(data)
        os.replace(partial, path)
    except BaseException:
        if os.path.exists(partial):
            os.unlink(partial)
        raise


def make_clip(engine, spoken, mp3_path, reading_path):
    """Speaks `spoken` into the cache entry `mp3_path`; with Open JTalk also keeps its reading
    in `reading_path`."""
    folder = os.path.dirname(mp3_path)
    os.makedirs(folder, exist_ok=True)
    work = tempfile.mkdtemp(dir=folder, prefix=".work-")
    try:
        wav = os.path.join(work, "clip.wav")
        trace = os.path.join(work, "trace.txt") if reading_path else None
        engine.say(spoken, wav, trace)
        pcm = loudness.normalise(to_pcm(wav), SAMPLE_RATE)
        if not pcm:
            raise RuntimeError(f"speaking {spoken!r} gave no sound")
        mp3 = run(["lame", *LAME_ARGS, "-", "-"], pcm)
        if not mp3:
            raise RuntimeError(f"encoding {spoken!r} gave no MP3")
        if trace:
            with open(trace, encoding="utf-8", errors="replace") as lines:
                store(reading_path, (parse_jtalk_trace(lines.read()) + "\n").encode("utf-8"))
        store(mp3_path, mp3)
    finally:
        shutil.rmtree(work, ignore_errors=True)


class Progress:
    """One progress line, rewritten in place on a terminal, every tenth on a log."""

    def __init__(self, label, total):
        self.label, self.total, self.done, self.spoken = label, total, 0, 0
        self.tty = sys.stderr.isatty()
        self.last_tenth = -1
        self.started = time.monotonic()

    def step(self, spoken):
        self.done += 1
        self.spoken += spoken
        tenth = self.done * 10 // max(self.total, 1)
        if self.tty or tenth != self.last_tenth or self.done == self.total:
            self.last_tenth = tenth
            line = (f"{self.label}: {self.done}/{self.total} clips, {self.spoken} spoken, "
                    f"{time.monotonic() - self.started:.0f} s")
            print(("\r" + line) if self.tty else line, end="" if self.tty else "\n",
                  file=sys.stderr, flush=True)

    def finish(self):
        if self.tty:
            print(file=sys.stderr)


def pack(clips):
    count = len(clips)
    base = 44 + 12 * count
    header = bytearray(36)
    header[0:8] = SIGNATURE
    struct.pack_into("<IIHH", header, 8, FORMAT_VERSION, SAMPLE_RATE, 1, 16)
    index = bytearray()
    data = bytearray()
    for clip, mp3 in clips:
        index += struct.pack("<iII", clip, len(data), len(mp3))
        data += mp3
    return bytes(header) + struct.pack("<iI", count, base) + bytes(index) + bytes(data), header


def main():
    parser = argparse.ArgumentParser(description="Builds a voice archive with espeak-ng or Open JTalk and lame.")
    parser.add_argument("--engine", choices=["espeak-ng", "open-jtalk"], default="espeak-ng")
    parser.add_argument("--voice")
    parser.add_argument("--dictionary", default=JTALK_DICTIONARY)
    parser.add_argument("--speech", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--pinyin", action="store_true")
    parser.add_argument("--readings")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    default_cache = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                                 "phrasebook-voice")
    parser.add_argument("--cache", default=default_cache)
    args = parser.parse_args()
    if args.voice is None:
        if args.engine == "espeak-ng":
            parser.error("--voice is needed with espeak-ng")
        args.voice = JTALK_VOICE
    if args.readings and args.engine != "open-jtalk":
        parser.error("--readings needs --engine open-jtalk")

    engine = Engine(args)
    voice_id = os.path.basename(args.voice) if engine.jtalk else args.voice
    jobs = []
    for clip, spoken, written in read_speech_list(args.speech):
        if args.pinyin:
            spoken = written = pinyin_to_numbers(spoken)
        key = hashlib.sha256(f"{args.engine}\n{voice_id}\n{spoken}\n{engine.versions}".encode("utf-8")).hexdigest()
        mp3 = os.path.join(args.cache, key[:2], key + ".mp3")
        readings = None
        if engine.jtalk:
            def reading_path(text):
                name = hashlib.sha256(f"pronunciation\n{text}\n{engine.analyser_key}".encode("utf-8")).hexdigest()
                return os.path.join(args.cache, name[:2], name + ".reading")
            readings = (reading_path(spoken), reading_path(written) if written != spoken else None)
        jobs.append((clip, spoken, written, mp3, readings))

    progress = Progress(f"voice {os.path.basename(os.path.dirname(os.path.abspath(args.out)))}", len(jobs))

    def make(job):
        clip, spoken, written, mp3, readings = job
        made = 0
        if not cached(mp3):
            make_clip(engine, spoken, mp3, readings[0] if readings else None)
            made = 1
        for text, path in zip((spoken, written), readings or ()):
            if path and not cached(path):
                store(path, (engine.analyse(text, os.path.dirname(path)) + "\n").encode("utf-8"))
        return made

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            for spoken in pool.map(make, jobs):
                progress.step(spoken)
    except (OSError, RuntimeError) as error:
        progress.finish()
        fail("build_voice", str(error))
    progress.finish()

    packed = []
    reading_lines = []
    for clip, _, _, path, readings in jobs:
        with open(path, "rb") as mp3:
            packed.append((clip, mp3.read()))
        if readings:
            with open(readings[0], encoding="utf-8") as said:
                spoken_reading = said.read().rstrip("\n")
            written_reading = spoken_reading
            if readings[1]:
                with open(readings[1], encoding="utf-8") as read:
                    written_reading = read.read().rstrip("\n")
            reading_lines.append(f"{clip}\t{written_reading}\t{spoken_reading}\n")
    archive, header = pack(packed)
    voice_name = ("jtalk" if engine.jtalk else args.voice).encode("ascii", "replace")[:8]
    archive = archive[:20] + voice_name + bytes(8 - len(voice_name)) + archive[28:]
    write_if_changed(args.out, archive)
    if args.readings:
        write_if_changed(args.readings, "".join(reading_lines).encode("utf-8"))


if __name__ == "__main__":
    main()
