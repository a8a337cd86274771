#include "script/WavOutPlayer.h"

#include <cstdint>
#include <type_traits>

#include "voice/WavOut.h"

static_assert(std::is_same_v<int, int32_t>, "clip numbers are handed on without conversion");

PhrasePlayer PlayThrough(CWavOut& wavOut)
{
    // Every tap reaches the player, an empty clip list too: the player tells the user when
    // there is nothing to play, where skipping the call would leave the tap without an answer.
    return [&wavOut](const int* clips, int count) {
        wavOut.Play(clips, static_cast<uint32_t>(count > 0 ? count : 0));
    };
}
