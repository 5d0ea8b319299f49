#!/bin/sh
# Plays a script, then starts the game again over the same data folder and plays the second one.
# Usage: relaunch.sh DRIVE FIRST SECOND [OPTION]...
set -eu
drive=$1 first=$2 second=$3
shift 3
data=$(mktemp -d)
trap 'chmod -R u+rwx "$data"; rm -rf "$data"' EXIT
"$drive" --data "$data" "$@" "$first"
"$drive" --data "$data" "$@" "$second"
