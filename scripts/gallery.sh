#!/usr/bin/env bash
# Renders every screen at its main moments through the headless host into
# build/<preset>/gallery/ (PNG files and index.html) and reads every label
# of each moment with the readability check.
#
#   scripts/gallery.sh [--no-build] [--enforce] [--build-dir DIR] [--jobs N] [PRESET]
#
# PRESET defaults to release. Without --no-build the preset is configured
# and built first. Each moment is a host script in tests/gallery/ whose
# header names its host options ("# options:"), its display languages
# ("# languages:", 1 English, 2 French, 8 Simplified Chinese) and any set-up
# ("# setup: pack" puts the second prison's unpacked art in the data folder).
# Readability failures are reported; with --enforce they fail the run.
# Exit status: 0, or 1 when a moment could not be reached (or, enforced, a
# label is unreadable).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=yes enforce= build_dir= jobs=$(nproc) preset=release
while [ $# -gt 0 ]; do
  case $1 in
    --no-build) build= ;;
    --enforce) enforce=enforce ;;
    --build-dir) build_dir=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    -*) echo "gallery: unknown option $1" >&2; exit 2 ;;
    *) preset=$1 ;;
  esac
  shift
done
build_dir=${build_dir:-$root/build/$preset}
if [ -n "$build" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target quillbarrow-sim qb_assets
fi
sim=$build_dir/apps/quillbarrow-sim
pack=$build_dir/pack/Prison2
out=$build_dir/gallery
[ -x "$sim" ] || { echo "gallery: no $sim (build the $preset preset first)" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out/logs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)

header() { sed -n "s/^# $2: *//p" "$1" | head -n1; }

# One line per shot: moment language
for moment in "$root"/tests/gallery/*.sim; do
  name=$(basename "$moment" .sim)
  for lang in $(header "$moment" languages); do echo "$name $lang"; done
done >"$work/shots"

shoot() {
  local name=$1 lang=$2
  local moment=$root/tests/gallery/$name.sim shot=$name-$lang
  local data=$work/data-$shot
  mkdir -p "$data"
  if [ "$(header "$moment" setup)" = pack ]; then
    mkdir -p "$data/VKT" && cp -r "$pack" "$data/VKT/Prison2"
  fi
  # A fresh save is a new player's first launch, which writes language 1
  # over whatever was set. A player in another language has launched once
  # and chosen it since, so such a shot starts from that first launch's save.
  if [ "$lang" != 1 ] && ! grep -q '^store set isFirst true' "$moment"; then
    printf 'app launch\nframes 1\n' >"$work/$shot.first"
    "$sim" --script "$work/$shot.first" --data-dir "$data" >"$out/logs/$shot.first.txt" 2>&1
  fi
  local options
  options=$(header "$moment" options)
  options=${options//@PACK@/$pack}
  {
    echo "store set Language $lang"
    grep -v '^#' "$moment"
    echo "screenshot $out/$shot.png"
    echo "check readability $enforce"
  } >"$work/$shot.script"
  # shellcheck disable=SC2086
  if "$sim" --script "$work/$shot.script" --data-dir "$data" --frame-size 1280x720 $options \
      >"$out/logs/$shot.txt" 2>&1; then
    echo "ok $shot"
  else
    echo "FAILED $shot (exit $?; see gallery/logs/$shot.txt)"
  fi
}
export -f shoot header
export root out work pack sim enforce
xargs -P "$jobs" -L 1 bash -c 'shoot "$0" "$1"' <"$work/shots" >"$work/results"
end=$(date +%s.%N)

# Every failing label, with its moment, worst contrast first.
: >"$out/readability.txt"
while read -r name lang; do
  sed -n "s/^readability fail /$name-$lang /p" "$out/logs/$name-$lang.txt" >>"$out/readability.txt"
done <"$work/shots"
failing=$(wc -l <"$out/readability.txt")
moments=$(wc -l <"$work/shots")

# index.html: one figure per shot, its failing labels under it.
html_escape() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g'; }
{
  echo '<!doctype html><meta charset="utf-8"><title>Quillbarrow gallery</title>'
  echo '<style>body{font:14px sans-serif;margin:16px}figure{display:inline-block;margin:8px;vertical-align:top;width:640px}'
  echo 'img{width:640px;border:1px solid #999}figcaption{margin:4px 0}pre{white-space:pre-wrap;font-size:11px;color:#a00}</style>'
  echo "<h1>Quillbarrow gallery</h1><p>$moments shots, $failing unreadable labels (readability.txt).</p>"
  for moment in "$root"/tests/gallery/*.sim; do
    name=$(basename "$moment" .sim)
    echo "<h2>$name</h2><p>$(head -n1 "$moment" | sed 's/^# //' | html_escape)</p>"
    for lang in $(header "$moment" languages); do
      shot=$name-$lang
      echo "<figure><a href=\"$shot.png\"><img src=\"$shot.png\" alt=\"$shot\"></a><figcaption>$shot</figcaption>"
      grep "^$shot " "$out/readability.txt" | cut -d' ' -f2- | html_escape | sed 's/^/<pre>/; s/$/<\/pre>/' || true
      echo "</figure>"
    done
  done
} >"$out/index.html"

grep -v '^ok ' "$work/results" || true
broken=$(grep -c '^FAILED' "$work/results" || true)
echo "gallery: $moments shots in $(awk -v a="$start" -v b="$end" "BEGIN { printf \"%.1f\", b - a }") s into $out/index.html ($broken failed)"
echo "readability: $failing labels fail; the worst five by contrast:"
awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^contrast=/) { split(substr($i, 10), f, "/"); print f[1] / f[2], $0 } }' \
  "$out/readability.txt" | sort -g | head -n5 | cut -d' ' -f2- | sed 's/^/  /'
[ "$broken" -eq 0 ] || exit 1
