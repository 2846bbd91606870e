#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The synthesiser of the capturing speech-dispatcher module: appends one utterance to the file
# as one line (its own line breaks become spaces), so a reader can tell utterances apart.
#   speak_into_file.sh FILE TEXT
printf '%s\n' "$(printf '%s' "$2" | tr '\r\n' '  ')" >>"$1"
