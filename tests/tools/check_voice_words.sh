#!/usr/bin/env bash
# What the programs and packages say about their voices must be true: the speech is synthesised,
# so no help text, about box, package description, AppStream text, copyright file, voice licence
# note or README sentence may call it native or recorded. Prints every such line and fails.
#
#   check_voice_words.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: check_voice_words.sh SOURCE_ROOT}
places=("$root/editions" "$root/packaging" "$root/data/voice-notes" "$root/README.md")
found=$(grep -rniwE --exclude='*.svg' --exclude='*.png' 'native|recorded|recording|recordings' "${places[@]}" || true)
if [ -n "$found" ]; then
    echo "check_voice_words: the speech is synthesised; these lines say otherwise:" >&2
    echo "$found" >&2
    exit 1
fi
echo "check_voice_words: no shown text calls the speech native or recorded"
