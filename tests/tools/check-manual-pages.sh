#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats each manual page given with man's warnings on and reads its NAME
# section as mandb would: fails on any warning, or on a NAME it cannot read.
set -uo pipefail
status=0
for page in "$@"; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "$page:" >&2
        echo "$warnings" >&2
        status=1
    fi
    if ! lexgrog "$page" >/dev/null; then
        echo "$page: lexgrog cannot read its NAME section" >&2
        status=1
    fi
done
exit $status
