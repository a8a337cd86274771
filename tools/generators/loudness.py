"""Speech level of a clip and the gain that brings it to the archives' one level.

The level is the mean power of the clip's speech, not of its whole length: the engines pad
clips with silence and pause at punctuation, and a one-word clip would otherwise measure
quieter than a sentence spoken at the same strength. The clip is cut into 50 ms blocks; blocks
quieter than ABSOLUTE_GATE_DB are silence; of the rest, blocks more than RELATIVE_GATE_DB under
their mean power are breaths and fading ends. The mean power of the blocks left, in dB of full
scale (a full-scale square wave is 0 dB), is the level.

The voice check (tools/phrasetools/ClipSound.cpp) measures decoded clips with the same rule,
so the numbers here and there must stay the same.
"""
import array
import math
import sys

TARGET_DB = -20.0          # the level every clip is brought to
PEAK_CEILING = 29204       # -1 dB of full scale: no sample is pushed past it
ABSOLUTE_GATE_DB = -50.0
RELATIVE_GATE_DB = -20.0
FULL_SCALE = 32768.0

try:
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        import audioop  # fast C loops; in the standard library up to Python 3.12
except ImportError:  # pragma: no cover - newer interpreters
    audioop = None


def _samples(pcm):
    values = array.array("h")
    values.frombytes(pcm[: len(pcm) // 2 * 2])
    if sys.byteorder != "little":
        values.byteswap()
    return values


def _mean_square(pcm):
    if audioop is not None:
        return float(audioop.rms(pcm, 2)) ** 2
    values = _samples(pcm)
    return sum(v * v for v in values) / len(values) if values else 0.0


def _peak(pcm):
    if audioop is not None:
        return audioop.max(pcm, 2)
    values = _samples(pcm)
    return max((abs(v) for v in values), default=0)


def _db(mean_square):
    return 10.0 * math.log10(mean_square / (FULL_SCALE * FULL_SCALE))


def speech_level(pcm, rate):
    """Level in dB of full scale of 16-bit little-endian mono `pcm` at `rate` samples a second;
    None when no block is above the silence gate."""
    block = max(1, rate // 20) * 2
    chunks = [pcm[i:i + block] for i in range(0, len(pcm) - block + 1, block)]
    if not chunks and len(pcm) >= 2:
        chunks = [pcm]   # shorter than one block: the clip is its one block
    powers = [_mean_square(chunk) for chunk in chunks]
    loud = [p for p in powers if p > 0 and _db(p) >= ABSOLUTE_GATE_DB]
    if not loud:
        return None
    floor = sum(loud) / len(loud) * 10.0 ** (RELATIVE_GATE_DB / 10.0)
    kept = [p for p in loud if p >= floor]
    return _db(sum(kept) / len(kept))


def normalise(pcm, rate, target_db=TARGET_DB):
    """Returns `pcm` scaled so that its speech level is `target_db`, or as close as the peak
    ceiling allows. A clip without speech is returned as it is."""
    level = speech_level(pcm, rate)
    if level is None:
        return pcm
    gain = 10.0 ** ((target_db - level) / 20.0)
    peak = _peak(pcm)
    if peak > 0:
        gain = min(gain, PEAK_CEILING / peak)
    if audioop is not None:
        return audioop.mul(pcm, 2, gain)
    values = _samples(pcm)
    scaled = array.array("h", (max(-32768, min(32767, round(v * gain))) for v in values))
    if sys.byteorder != "little":
        scaled.byteswap()
    return scaled.tobytes()
