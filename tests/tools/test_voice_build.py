"""Tests of the voice build's own parts: the speech level and the leveling of a clip (which the
voice check measures again on the decoded clips), the reading taken from Open JTalk's trace, and
the speech list with its optional written text. With Open JTalk installed, one short text is
spoken through the whole clip pipeline and comes out at the archives' level."""
import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "generators"))

import build_voice  # noqa: E402
import loudness  # noqa: E402

RATE = 22050


def tone(seconds, amplitude, padding=0.3):
    """`padding` s of silence, `seconds` of a 220 Hz tone, the padding again, as 16-bit LE PCM."""
    pad = [0] * int(padding * RATE)
    body = [int(amplitude * math.sin(2 * math.pi * 220 * i / RATE)) for i in range(int(seconds * RATE))]
    samples = array.array("h", pad + body + pad)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples.tobytes()


def peak(pcm):
    samples = array.array("h")
    samples.frombytes(pcm)
    return max(abs(v) for v in samples)


class SpeechLevel(unittest.TestCase):
    def test_level_ignores_padding_and_matches_the_power_of_the_speech(self):
        # A sine of amplitude A has the power of A / sqrt 2: 4634 is -20 dB of full scale.
        for padding in (0.1, 0.3, 3.0):
            self.assertAlmostEqual(loudness.speech_level(tone(1.0, 4634, padding), RATE), -20.0, delta=0.3)
        self.assertAlmostEqual(loudness.speech_level(tone(1.0, 11600), RATE), -12.0, delta=0.3)
        self.assertIsNone(loudness.speech_level(tone(0, 0), RATE))
        self.assertIsNone(loudness.speech_level(b"", RATE))

    def test_normalise_brings_quiet_and_loud_clips_to_the_target(self):
        for amplitude in (800, 4634, 11600):
            levelled = loudness.normalise(tone(1.0, amplitude), RATE)
            self.assertAlmostEqual(loudness.speech_level(levelled, RATE), loudness.TARGET_DB, delta=0.3, msg=amplitude)

    def test_the_peak_ceiling_holds_back_a_clip_with_a_click(self):
        # A quiet tone with one full-scale click: raising the tone to the target would clip it.
        pcm = bytearray(tone(1.0, 1000))
        pcm[RATE: RATE + 2] = (32000).to_bytes(2, "little", signed=True)
        levelled = loudness.normalise(bytes(pcm), RATE)
        self.assertLessEqual(peak(levelled), loudness.PEAK_CEILING)
        self.assertLess(loudness.speech_level(levelled, RATE), loudness.TARGET_DB)

    def test_silence_is_left_as_it_is(self):
        silent = tone(0.5, 0)
        self.assertEqual(loudness.normalise(silent, RATE), silent)


class JTalkTrace(unittest.TestCase):
    TRACE = """[Text analysis result]
今日,名詞,副詞可能,*,*,*,*,今日,キョウ,キョー,1/2,C3,-1
は,助詞,係助詞,*,*,*,*,は,ハ,ワ,0/1,名詞%F1/動詞%F2@0/形容詞%F2@0,1
，,記号,読点,*,*,*,*,，,、,、,0/0,*,0
1,000,名詞,数,*,*,*,*,1,000,セン,セン,1/2,*,0
です,助動詞,*,*,*,特殊・デス,基本形,です,デス,デス’,1/2,名詞%F2@1/動詞%F1/形容詞%F2@0,1

[Output label]
0 3100000 xx^xx-sil+k=y/A:xx
"""

    def test_the_pronunciation_field_of_each_word_is_joined(self):
        # A surface with a comma ("1,000") still yields its pronunciation, counted from the right.
        self.assertEqual(build_voice.parse_jtalk_trace(self.TRACE), "キョーワ、センデス’")
        self.assertEqual(build_voice.parse_jtalk_trace("no analysis here"), "")


class SpeechList(unittest.TestCase):
    def test_lines_with_and_without_a_written_text(self):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".speech", delete=False) as out:
            out.write("1\t辛い\n2\tからい\t辛い\n\n2\trepeated\n3\t\n")
        try:
            self.assertEqual(build_voice.read_speech_list(out.name),
                             [(1, "辛い", "辛い"), (2, "からい", "辛い"), (3, "", "")])
        finally:
            os.unlink(out.name)


@unittest.skipUnless(shutil.which("open_jtalk") and os.path.exists(build_voice.JTALK_VOICE)
                     and shutil.which("lame") and shutil.which("sox") and shutil.which("mpg123"),
                     "Open JTalk, lame, sox or mpg123 is not installed")
class OpenJTalkClip(unittest.TestCase):
    def test_a_text_is_spoken_levelled_encoded_and_read(self):
        args = types.SimpleNamespace(engine="open-jtalk", voice=build_voice.JTALK_VOICE,
                                     dictionary=build_voice.JTALK_DICTIONARY)
        engine = build_voice.Engine(args)
        folder = tempfile.mkdtemp()
        try:
            mp3, reading = os.path.join(folder, "c.mp3"), os.path.join(folder, "c.reading")
            build_voice.make_clip(engine, "辛いです。", mp3, reading)
            with open(reading, encoding="utf-8") as said:
                self.assertEqual(said.read().strip(), "ツライデス’、")
            # The analysis goes to a cache folder that may not exist yet.
            self.assertEqual(engine.analyse("市場", os.path.join(folder, "new", "7b")), "シジョー")
            shutil.rmtree(os.path.join(folder, "new"))
            decoded = subprocess.run(["mpg123", "-q", "-s", "-e", "s16", mp3], capture_output=True, check=True).stdout
            self.assertAlmostEqual(loudness.speech_level(decoded, RATE), loudness.TARGET_DB, delta=1.5)
            self.assertEqual(sorted(os.listdir(folder)), ["c.mp3", "c.reading"])   # no work files left
            # The same text makes the same bytes (no dither noise), so rebuilt archives compare equal.
            again = os.path.join(folder, "again.mp3")
            build_voice.make_clip(engine, "辛いです。", again, None)
            with open(mp3, "rb") as first, open(again, "rb") as second:
                self.assertEqual(first.read(), second.read())
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
