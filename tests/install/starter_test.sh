#!/bin/sh
# Installs the build into a temporary prefix and runs the launcher in a
# temporary home: the first start fills the user's folder, later starts keep
# the language choice, restore lost files and refresh outdated ones.
#
#   starter_test.sh CMAKE BUILD BINDIR PROGRAM DATA DATADIR APP_ID
# with BINDIR, PROGRAM (the program file), DATA (the data folder) and DATADIR
# relative to the prefix, as the installation lays them out.
set -eu

cmake=$1 build=$2 bindir=$3 programm=$4 daten=$5 datadir=$6 appid=$7

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fehler=0
pruefe() { # description, command...
    was=$1
    shift
    if "$@"; then :; else
        echo "FAILED: $was"
        fehler=1
    fi
}

# Blanks in both paths catch unquoted variables in the launcher.
prefix="$tmp/pre fix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
    cat "$tmp/install.log"
    echo "FAILED: cmake --install"
    exit 1
}
starter=$prefix/$bindir/wupe
installiert=$prefix/$daten

pruefe "launcher is executable" test -x "$starter"
pruefe "program is installed where the launcher looks" test -x "$prefix/$programm"
pruefe "language file is installed" test -f "$installiert/sprache.ini"
pruefe "icons stay out of the data folder" test ! -e "$installiert/icons"
pruefe "desktop entry is installed" test -f "$prefix/$datadir/applications/$appid.desktop"
pruefe "metainfo is installed" test -f "$prefix/$datadir/metainfo/$appid.metainfo.xml"
pruefe "icon of the desktop entry is in the hicolor theme" \
    test -n "$(find "$prefix/$datadir/icons/hicolor" -name "$appid.png" 2>/dev/null)"
if command -v desktop-file-validate >/dev/null; then
    pruefe "desktop entry validates" \
        desktop-file-validate "$prefix/$datadir/applications/$appid.desktop"
fi
if command -v appstreamcli >/dev/null &&
    ! appstreamcli validate --no-net "$prefix/$datadir/metainfo/$appid.metainfo.xml" \
        >"$tmp/appstream.log" 2>&1; then
    cat "$tmp/appstream.log"
    echo "FAILED: metainfo validates"
    fehler=1
fi

# The real program needs a display; a stand-in records where and with what
# it was started.
cat >"$prefix/$programm" <<'EOF'
#!/bin/sh
pwd >"$WUPE_PROTOKOLL"
printf '%s\n' "$@" >>"$WUPE_PROTOKOLL"
EOF
chmod +x "$prefix/$programm"
export WUPE_PROTOKOLL="$tmp/protokoll"

home="$tmp/ho me"
mkdir -p "$home"
ordner=$home/.local/share/wupe
starte() { env -u XDG_DATA_HOME HOME="$home" "$@"; }

# Installed files carry the time stamps of the package, and may be
# read-only; the game must still be able to write its language choice into
# the copy.
echo alt >"$installiert/geaendert.txt"
echo da >"$installiert/verloren.txt"
find "$installiert" -type f -exec touch -d 2001-01-01 {} +
chmod a-w "$installiert/sprache.ini"

# First start: only prepare, through a symbolic link as from /usr/local/bin.
ln -s "$starter" "$tmp/verweis"
pruefe "first start succeeds" starte env WUPE_NUR_EINRICHTEN=1 "$tmp/verweis"
pruefe "first start copies every data file" diff -r "$installiert" "$ordner"
pruefe "copied language file is writable" \
    test -n "$(find "$ordner/sprache.ini" -perm -u+w)"
pruefe "program is not started when only preparing" test ! -e "$WUPE_PROTOKOLL"

# The user picks another language; the kept file is older than the
# installed one, which would make a plain refresh overwrite it.
sed 's/^Aktuell=.*/Aktuell=Englisch/' "$ordner/sprache.ini" >"$tmp/wahl"
cp "$tmp/wahl" "$ordner/sprache.ini"
touch -d 2000-01-01 "$ordner/sprache.ini"
# Then a data file gets lost, and an update brings a changed file (newer
# than the package before, though older than the first start) and a new one
# in a new folder.
rm "$ordner/verloren.txt"
echo neu >"$installiert/geaendert.txt"
touch -d 2002-01-01 "$installiert/geaendert.txt"
mkdir "$installiert/neu"
echo neu >"$installiert/neu/seite.html"

pruefe "second start succeeds" starte "$starter" --eins "zwei drei"
pruefe "language choice is kept" cmp -s "$tmp/wahl" "$ordner/sprache.ini"
pruefe "lost, changed and new files are brought up to date" \
    diff -r -x sprache.ini "$installiert" "$ordner"
printf '%s\n' "$ordner" --eins "zwei drei" >"$tmp/erwartet"
pruefe "program runs in the user's folder with the arguments" \
    cmp -s "$tmp/erwartet" "$WUPE_PROTOKOLL"

# XDG_DATA_HOME takes the place of ~/.local/share; a relative one is ignored.
rm -f "$WUPE_PROTOKOLL"
pruefe "start with XDG_DATA_HOME succeeds" \
    env HOME="$home" XDG_DATA_HOME="$tmp/xdg" "$starter"
pruefe "XDG_DATA_HOME is used" cmp -s "$installiert/sprache.ini" "$tmp/xdg/wupe/sprache.ini"
pruefe "program runs in the folder under XDG_DATA_HOME" \
    grep -qx "$tmp/xdg/wupe" "$WUPE_PROTOKOLL"
pruefe "start with a relative XDG_DATA_HOME succeeds" \
    env -C "$tmp" HOME="$home" XDG_DATA_HOME=relativ WUPE_NUR_EINRICHTEN=1 "$starter"
pruefe "relative XDG_DATA_HOME is ignored" test ! -e "$tmp/relativ"

# Without a home there is no folder to use: a message, not a start in /.
rm -f "$WUPE_PROTOKOLL"
if env -u HOME -u XDG_DATA_HOME "$starter" 2>"$tmp/meldung"; then
    echo "FAILED: start without a home is refused"
    fehler=1
fi
pruefe "refusal names the reason" grep -q HOME "$tmp/meldung"
pruefe "program is not started without a home" test ! -e "$WUPE_PROTOKOLL"

[ "$fehler" = 0 ] && echo "launcher and installation: all checks passed"
exit "$fehler"
