#!/bin/sh
# Plays a script, then starts the game again over the same data folder for each of the next ones, in turn.
# Usage: relaunch.sh DRIVE FIRST THEN... [-- OPTION...]
set -eu
drive=$1
shift
scripts=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    scripts="$scripts $1"
    shift
done
[ $# -gt 0 ] && shift
data=$(mktemp -d)
trap 'chmod -R u+rwx "$data"; rm -rf "$data"' EXIT
for script in $scripts; do
    "$drive" --data "$data" "$@" "$script"
done
