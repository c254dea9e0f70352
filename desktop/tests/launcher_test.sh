#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher keeps the player's folder up to date with the installed files
# without losing anything of the player's, also when two launchers start at
# once; it starts the program in the folder, answers --help and --version
# without touching anything, and reports a folder it cannot prepare by its path
# and the cause. Its temporary files never write through a link planted in the
# folder, and what a killed launcher left is removed at the next start.
#   launcher_test.sh <prefix> <folder of the default data in the prefix>
set -u
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cp -a "$1" "$work/prefix"
launcher="$work/prefix/games/mokaru"
defaults="$work/prefix/$2"
status=0
fail() { echo "FAILED: $1" >&2; status=1; }

# The calculator and the game are replaced by stand-ins that tell where and how
# they were started; the viewer stays the real one.
for program in MokaruCalculator MokaruTiles; do
  cat > "$work/prefix/lib/mokaru/$program" <<'STUB'
#!/bin/sh
echo "started in $(pwd) with: $*"
STUB
  chmod +x "$work/prefix/lib/mokaru/$program"
done

# launch <data home> <launcher arguments...>, with its output in out and err.
launch() {
  home="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$home" "$launcher" "$@" >"$work/out" 2>"$work/err" </dev/null
}
# A manifest is whole when its last line holds the checksum of the lines above.
whole_manifest() {
  [ "$(tail -n 1 "$1/.mokaru-manifest")" = "end $(sed '$d' "$1/.mokaru-manifest" | sha256sum | cut -d ' ' -f 1)" ]
}
# same <what> <file> <expected copy>
same() { cmp -s "$2" "$3" || fail "$1"; }

# --help and --version reach the program and touch nothing.
launch "$work/untouched" leaders --version
grep -q '^LayoutLeaders ' "$work/out" || fail "leaders --version did not reach the viewer: $(cat "$work/out")"
launch "$work/untouched" calculator --help
grep -q -- "with: --help\$" "$work/out" || fail "calculator --help did not reach the calculator: $(cat "$work/out")"
[ ! -e "$work/untouched" ] || fail "--help or --version made the folder"

# First start: every installed file is copied, the manifest lists the copies
# the launcher may refresh, and the program runs in the folder with its options.
data="$work/data"
folder="$data/mokaru"
launch "$data" calculator --version-check || fail "first start ended with status $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "started in $folder with: --version-check" ] || fail "calculator start: $(cat "$work/out")"
diff -r -x .mokaru-manifest "$defaults" "$folder" >/dev/null || fail "the first start did not copy exactly the installed files"
whole_manifest "$folder" || fail "the first manifest is not whole"
grep -q ' Tips.rtf$' "$folder/.mokaru-manifest" || fail "the manifest lacks Tips.rtf"
! grep -q ' mt_config.txt$\| hi_layout' "$folder/.mokaru-manifest" || fail "the manifest lists the player's own files"

# An update: one changed document, one changed default configuration, one new
# file, a changed tile set that the player had replaced by their own, and a
# document no longer installed.
printf 'changed\r\n\r\n\r\nTomoe\r\n\r\n\r\n0\r\n\r\n\r\n\r\n' > "$folder/mt_config.txt"
printf 'Tomoe\r\n2\r\n03:10\r\n190\r\n--\r\n' > "$folder/hi_layout3.hi"
printf 'BM my own tiles' > "$folder/tileset1_1024.bmp"
echo "the player's notes" > "$folder/notes.txt"
for kept in mt_config.txt hi_layout3.hi tileset1_1024.bmp notes.txt Buildings.rtf; do cp "$folder/$kept" "$work/$kept.kept"; done
echo '{\rtf1 newer tips}' > "$defaults/Tips.rtf"
printf 'newer default\r\n' > "$defaults/mt_config.txt"
echo '{\rtf1 a new document}' > "$defaults/Maps.rtf"
printf 'BM newer tiles' > "$defaults/tileset1_1024.bmp"
rm "$defaults/Buildings.rtf"
launch "$data" calculator || fail "the start after the update ended with status $?: $(cat "$work/err")"
same "the changed document was not refreshed" "$folder/Tips.rtf" "$defaults/Tips.rtf"
same "the new file was not copied" "$folder/Maps.rtf" "$defaults/Maps.rtf"
same "the player's mt_config.txt was replaced" "$folder/mt_config.txt" "$work/mt_config.txt.kept"
same "the player's hi_layout3.hi was replaced" "$folder/hi_layout3.hi" "$work/hi_layout3.hi.kept"
same "the player's own tile set was replaced" "$folder/tileset1_1024.bmp" "$work/tileset1_1024.bmp.kept"
same "the player's notes were touched" "$folder/notes.txt" "$work/notes.txt.kept"
same "a document no longer installed was touched" "$folder/Buildings.rtf" "$work/Buildings.rtf.kept"
whole_manifest "$folder" || fail "the manifest after the update is not whole"
[ -z "$(cat "$work/err")" ] || fail "the update said: $(cat "$work/err")"

# The next update reaches the refreshed copies again, and a deleted file comes back.
echo '{\rtf1 newest tips}' > "$defaults/Tips.rtf"
echo '{\rtf1 the new document, revised}' > "$defaults/Maps.rtf"
rm "$folder/tiles1.mid"
launch "$data" calculator
same "a second update did not refresh Tips.rtf" "$folder/Tips.rtf" "$defaults/Tips.rtf"
same "a second update did not refresh Maps.rtf" "$folder/Maps.rtf" "$defaults/Maps.rtf"
same "the deleted tiles1.mid was not copied again" "$folder/tiles1.mid" "$defaults/tiles1.mid"
same "the player's own tile set was replaced later" "$folder/tileset1_1024.bmp" "$work/tileset1_1024.bmp.kept"

# A manifest that is missing, cut short, edited or not a manifest at all: every
# installed file in the folder counts as the player's unless it equals the
# installed one, a missing file is still copied, and the manifest is made anew.
for damage in missing cut edited garbage; do
  data="$work/damaged-$damage"
  folder="$data/mokaru"
  launch "$data" calculator
  manifest="$folder/.mokaru-manifest"
  case "$damage" in
    missing) rm "$manifest" ;;
    cut) head -c 150 "$manifest" > "$work/cut" && mv "$work/cut" "$manifest" ;;
    edited) sed -i "2s/^[0-9a-f]*/$(printf '%064d' 0)/" "$manifest" ;;
    garbage) echo "not a manifest" > "$manifest" ;;
  esac
  cp "$folder/Tips.rtf" "$work/tips.kept"
  echo "{\\rtf1 tips after a $damage manifest}" > "$defaults/Tips.rtf"
  rm "$folder/Units.rtf"
  launch "$data" calculator || fail "$damage manifest: the start ended with status $?"
  grep -q '^started' "$work/out" || fail "$damage manifest: the calculator was not started"
  same "$damage manifest: Tips.rtf was replaced" "$folder/Tips.rtf" "$work/tips.kept"
  same "$damage manifest: the missing Units.rtf was not copied" "$folder/Units.rtf" "$defaults/Units.rtf"
  whole_manifest "$folder" || fail "$damage manifest: not made anew"
  if [ "$damage" = missing ]; then
    [ ! -s "$work/err" ] || fail "a missing manifest was reported: $(cat "$work/err")"
  else
    grep -q "damaged" "$work/err" || fail "$damage manifest: not reported"
  fi
  # Files equal to the installed ones were recorded again, the differing one was not.
  echo "{\\rtf1 units after a $damage manifest}" > "$defaults/Units.rtf"
  echo "{\\rtf1 tips once more after a $damage manifest}" > "$defaults/Tips.rtf"
  launch "$data" calculator
  same "$damage manifest: Units.rtf was not refreshed later" "$folder/Units.rtf" "$defaults/Units.rtf"
  same "$damage manifest: Tips.rtf was replaced later" "$folder/Tips.rtf" "$work/tips.kept"
done

# Two launchers at once, 60 times, on a new folder and on a folder that an
# update refreshes: whole files, the player's kept, no temporary file left.
cp -a "$work/prefix" "$work/older"
echo '{\rtf1 racing tips}' > "$defaults/Tips.rtf"
race() {
  env -u DISPLAY XDG_DATA_HOME="$1" "$2/games/mokaru" calculator >/dev/null 2>"$1.err$3" </dev/null
}
mkdir "$work/race"
trial=1
while [ "$trial" -le 60 ]; do
  fresh="$work/race/new$trial"
  race "$fresh" "$work/prefix" 1 & race "$fresh" "$work/prefix" 2 & wait
  diff -r -x .mokaru-manifest "$defaults" "$fresh/mokaru" >/dev/null || fail "race $trial: the new folder differs from the installed files"
  whole_manifest "$fresh/mokaru" || fail "race $trial: the new folder's manifest is not whole"

  updating="$work/race/update$trial"
  race "$updating" "$work/older" 0
  printf 'BM my own tiles' > "$updating/mokaru/tileset1_1024.bmp"
  printf 'mine\r\n' > "$updating/mokaru/mt_config.txt"
  race "$updating" "$work/prefix" 1 & race "$updating" "$work/prefix" 2 & wait
  folder="$updating/mokaru"
  cmp -s "$folder/Tips.rtf" "$defaults/Tips.rtf" || fail "race $trial: Tips.rtf was not refreshed"
  [ "$(cat "$folder/tileset1_1024.bmp")" = "BM my own tiles" ] || fail "race $trial: the player's tile set was lost"
  [ "$(cat "$folder/mt_config.txt")" = "$(printf 'mine\r')" ] || fail "race $trial: the player's configuration was lost"
  whole_manifest "$folder" || fail "race $trial: the refreshed folder's manifest is not whole"
  [ -z "$(cat "$fresh".err* "$updating".err*)" ] || fail "race $trial: $(cat "$fresh".err* "$updating".err*)"
  trial=$((trial + 1))
done
[ -z "$(find "$work/race" -name '*partial*')" ] || fail "a race left temporary files: $(find "$work/race" -name '*partial*')"

# Links planted at the temporary names a launcher used to make from its process
# id (the shell's id survives its exec): nothing is written through them.
data="$work/planted"
folder="$data/mokaru"
mkdir -p "$folder"
echo "a file elsewhere" > "$work/elsewhere"
cp "$work/elsewhere" "$work/elsewhere.kept"
env -u DISPLAY XDG_DATA_HOME="$data" sh -c '
  for name in Tips.rtf mt_config.txt .mokaru-manifest; do ln -s "$1" "$2/$name.partial$$"; done
  exec "$3" calculator' sh "$work/elsewhere" "$folder" "$launcher" >"$work/out" 2>"$work/err" </dev/null ||
  fail "the start beside planted links ended with status $?: $(cat "$work/err")"
same "a planted link was written through" "$work/elsewhere" "$work/elsewhere.kept"
same "Tips.rtf beside a planted link" "$folder/Tips.rtf" "$defaults/Tips.rtf"
same "mt_config.txt beside a planted link" "$folder/mt_config.txt" "$defaults/mt_config.txt"
whole_manifest "$folder" || fail "the manifest beside a planted link is not whole"
[ "$(find "$folder" -name '*.partial*' -type l | wc -l)" -eq 3 ] || fail "the planted links were not left as they are"

# A launcher killed in the middle of a copy, right before the rename: the next
# start removes what it left. The copying tools are wrapped to stop there.
mkdir "$work/stopping"
for tool in cp dd; do
  cat > "$work/stopping/$tool" <<TOOL
#!/bin/sh
$(command -v "$tool") "\$@"
touch "$work/copied"
exec sleep 600
TOOL
  chmod +x "$work/stopping/$tool"
done
data="$work/killed"
folder="$data/mokaru"
env -u DISPLAY XDG_DATA_HOME="$data" PATH="$work/stopping:$PATH" setsid "$launcher" calculator >/dev/null 2>&1 </dev/null &
killed=$!
waited=0
while [ ! -e "$work/copied" ] && [ "$waited" -lt 200 ]; do sleep 0.1; waited=$((waited + 1)); done
kill -s KILL -- "-$killed"
wait "$killed" 2>/dev/null
left="$(ls -A "$folder" | grep -v -x -F "$(ls -A "$defaults")")"
[ -n "$left" ] || fail "the killed launcher left no temporary file, so its removal is not tried"
launch "$data" calculator || fail "the start after a killed launcher ended with status $?: $(cat "$work/err")"
diff -r -x .mokaru-manifest "$defaults" "$folder" >/dev/null ||
  fail "the start after a killed launcher left: $(ls -A "$folder" | grep -v -x -F "$(ls -A "$defaults"; echo .mokaru-manifest)")"

# Which leftovers a start removes: the temporary files of launchers that are
# gone, by this version's names and the earlier ones; never a link, a folder,
# a file of a launcher still running or a name of the player's.
sh -c 'exit 0' &
gone=$!
wait "$gone"
data="$work/leftovers"
folder="$data/mokaru"
mkdir -p "$folder"
leftovers="file .mokaru-partial.$gone.Ab3dEf removed
file Tips.rtf.partial$gone removed
file .mokaru-manifest.partial$gone removed
file .mokaru-write-test.x1Y2z3 removed
file .mokaru-partial.$$.Ab3dEf kept
file Tips.rtf.partial$$ kept
link .mokaru-partial.$gone.link01 kept
link Units.rtf.partial$gone kept
folder .mokaru-partial.$gone.dir001 kept
file notes.txt.partial$gone kept
file .mokaru-partial.$gone kept
file .mokaru-partial.x$gone.Ab3dEf kept"
while read -r kind name removed; do
  case "$kind" in
    file) echo "left" > "$folder/$name" ;;
    link) ln -s "$work/elsewhere" "$folder/$name" ;;
    folder) mkdir "$folder/$name" ;;
  esac
done <<LEFTOVERS
$leftovers
LEFTOVERS
launch "$data" calculator || fail "the start among leftovers ended with status $?: $(cat "$work/err")"
while read -r kind name removed; do
  if [ -e "$folder/$name" ] || [ -L "$folder/$name" ]; then
    [ "$removed" = kept ] || fail "the leftover $kind $name was not removed"
  else
    [ "$removed" = removed ] || fail "the $kind $name was removed"
  fi
done <<LEFTOVERS
$leftovers
LEFTOVERS
same "a leftover link was written through" "$work/elsewhere" "$work/elsewhere.kept"

# A player's folder that is the folder of the installed defaults, which every
# install replaces, is refused, with nothing started or written.
launch "$(dirname "$defaults")" calculator
[ $? -eq 1 ] && grep -q "The folder $defaults for your settings and results is the folder of the installed default files" "$work/err" ||
  fail "a player's folder that is the defaults folder was not refused: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the program was started in the defaults folder"
[ ! -e "$defaults/.mokaru-manifest" ] || fail "a manifest was written into the defaults folder"

# A folder that cannot be prepared: one line on stderr that names the path and
# the cause, nothing started or changed; from the menu the program is asked to
# show the same line in its box.
mkdir "$work/blocked"
echo "not a folder" > "$work/blocked/mokaru"
launch "$work/blocked" calculator
[ $? -eq 1 ] || fail "a blocked folder did not end with status 1"
[ "$(wc -l < "$work/err")" -eq 1 ] && grep -q "$work/blocked/mokaru is a file, not a folder" "$work/err" ||
  fail "a blocked folder was not reported in one line naming it and the cause: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the program was started in spite of a blocked folder"
[ "$(cat "$work/blocked/mokaru")" = "not a folder" ] && [ "$(ls -A "$work/blocked")" = "mokaru" ] ||
  fail "a blocked folder was changed"
launch "$work/blocked" --from-menu calculator
[ "$(cat "$work/out")" = "started in $(pwd) with: --show-error $(sed 's/^mokaru: //' "$work/err")" ] ||
  fail "from the menu, the error was not handed to the program's error box: $(cat "$work/out")"
echo "a file" > "$work/file"
launch "$work/file/deeper" calculator
grep -q "Cannot create the folder $work/file/deeper/mokaru .*: $work/file is a file, not a folder" "$work/err" ||
  fail "a file further up the path was not named: $(cat "$work/err")"

# A folder without write permission (root writes everywhere, so only as a user).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$work/readonly/mokaru"
  chmod a-w "$work/readonly/mokaru"
  launch "$work/readonly" tiles
  [ $? -eq 1 ] && grep -q "Cannot write in the folder $work/readonly/mokaru .*no permission to write" "$work/err" ||
    fail "a read-only folder was not reported: $(cat "$work/err")"
  [ -z "$(ls -A "$work/readonly/mokaru")" ] || fail "files were copied into a read-only folder"
fi

# A read-only file system and a full disk, on small file systems of a mount
# namespace of our own, where the system allows one.
if unshare --map-root-user --mount true 2>/dev/null; then
  mkdir "$work/readonly-fs" "$work/full"
  unshare --map-root-user --mount sh -c '
    mount -t tmpfs -o ro,size=1m tmpfs "$1/readonly-fs" &&
    mount -t tmpfs -o size=1m tmpfs "$1/full" &&
    mkdir "$1/full/mokaru" &&
    XDG_DATA_HOME="$1/readonly-fs" "$2" calculator > "$1/readonly.out" 2> "$1/readonly.err"
    echo $? >> "$1/readonly.out"
    XDG_DATA_HOME="$1/full" "$2" calculator > "$1/full.out" 2> "$1/full.err"
    echo $? >> "$1/full.out"
    ls -A "$1/full/mokaru" > "$1/full.files"' sh "$work" "$launcher"
  [ "$(cat "$work/readonly.out")" = 1 ] && grep -q "Cannot create the folder $work/readonly-fs/mokaru .*read-only file system" "$work/readonly.err" ||
    fail "a read-only file system was not reported: $(cat "$work/readonly.err")"
  [ "$(cat "$work/full.out")" = 1 ] && grep -q "Cannot copy .* into the folder $work/full/mokaru: the disk is full" "$work/full.err" ||
    fail "a full disk was not reported: $(cat "$work/full.err")"
  ! grep -q partial "$work/full.files" || fail "a full disk left a temporary file: $(cat "$work/full.files")"
else
  echo "no mount namespace here: the read-only file system and the full disk are not tried"
fi
exit "$status"
