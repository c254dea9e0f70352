#!/bin/sh
# The launcher fills the player's folder from the installed defaults once,
# never replaces or deletes a player's file, starts the program in the folder,
# and reports a folder it cannot prepare without touching anything.
#   launcher_test.sh <prefix>
set -u
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cp -a "$1" "$work/prefix"
launcher="$work/prefix/bin/mokaru"
defaults="$work/prefix/share/mokaru"
status=0
fail() { echo "FAILED: $1" >&2; status=1; }

# The calculator is replaced by a stand-in that tells where and how it was started.
cat > "$work/prefix/bin/MokaruCalculator" <<'STUB'
#!/bin/sh
echo "started in $(pwd) with: $*"
STUB
chmod +x "$work/prefix/bin/MokaruCalculator"

# launch <data home> <launcher arguments...>, with its output in out and err.
launch() {
  home="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$home" "$launcher" "$@" >"$work/out" 2>"$work/err" </dev/null
}

# First start: every default is copied and the real program runs.
data="$work/data"
folder="$data/mokaru"
launch "$data" leaders --version || fail "first start ended with status $?: $(cat "$work/err")"
grep -q '^LayoutLeaders ' "$work/out" || fail "the viewer was not started: $(cat "$work/out")"
diff -r "$defaults" "$folder" >/dev/null || fail "the first start did not copy exactly the defaults"

# The program runs in the player's folder and gets the options after its name.
launch "$data" calculator --version
[ "$(cat "$work/out")" = "started in $folder with: --version" ] || fail "calculator start: $(cat "$work/out")"

# Second start, with the defaults newer than the player's files: the player's
# configuration and results stay, a deleted default comes back.
printf 'changed\r\n\r\n\r\nTomoe\r\n\r\n\r\n0\r\n\r\n\r\n\r\n' > "$folder/mt_config.txt"
printf 'Tomoe\r\n2\r\n03:10\r\n190\r\n--\r\n' > "$folder/hi_layout3.hi"
cp "$folder/mt_config.txt" "$work/config.kept"
cp "$folder/hi_layout3.hi" "$work/hi.kept"
rm "$folder/tiles1.mid"
touch -d '+1 day' "$defaults"/*
launch "$data" tiles --version || fail "second start ended with status $?: $(cat "$work/err")"
cmp -s "$folder/mt_config.txt" "$work/config.kept" || fail "the player's mt_config.txt was replaced"
cmp -s "$folder/hi_layout3.hi" "$work/hi.kept" || fail "the player's hi_layout3.hi was replaced"
cmp -s "$folder/tiles1.mid" "$defaults/tiles1.mid" || fail "the deleted tiles1.mid was not copied again"
[ "$(ls "$folder" | wc -l)" -eq "$(ls "$defaults" | wc -l)" ] || fail "the folder holds other files than the defaults"

# A default missing from the install: the rest is copied and the program starts.
rm "$defaults/Tips.rtf"
launch "$work/data2" calculator || fail "start without Tips.rtf ended with status $?"
[ ! -e "$work/data2/mokaru/Tips.rtf" ] && [ -f "$work/data2/mokaru/Units.rtf" ] ||
  fail "without Tips.rtf installed, the other defaults were not copied alone"
grep -q '^started' "$work/out" || fail "the calculator was not started without Tips.rtf"

# A file where the folder should be: one line on stderr, nothing started or
# changed; from the menu the program is asked to show the same line in its box.
mkdir "$work/blocked"
echo "not a folder" > "$work/blocked/mokaru"
launch "$work/blocked" calculator
[ $? -eq 1 ] || fail "a blocked folder did not end with status 1"
[ "$(wc -l < "$work/err")" -eq 1 ] && grep -q "$work/blocked/mokaru" "$work/err" ||
  fail "a blocked folder was not reported in one line naming it: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the program was started in spite of a blocked folder"
[ "$(cat "$work/blocked/mokaru")" = "not a folder" ] && [ "$(ls "$work/blocked")" = "mokaru" ] ||
  fail "a blocked folder was changed"
launch "$work/blocked" --from-menu calculator
[ "$(cat "$work/out")" = "started in $(pwd) with: --show-error $(sed 's/^mokaru: //' "$work/err")" ] ||
  fail "from the menu, the error was not handed to the program's error box: $(cat "$work/out")"

# A folder without write permission (root writes everywhere, so only as a user).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$work/readonly/mokaru"
  chmod a-w "$work/readonly/mokaru"
  launch "$work/readonly" tiles --version
  [ $? -eq 1 ] && grep -q 'Cannot write' "$work/err" || fail "a read-only folder was not reported"
  [ -z "$(ls "$work/readonly/mokaru")" ] || fail "files were copied into a read-only folder"
fi
exit "$status"
