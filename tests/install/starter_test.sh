#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs the launcher in a
# temporary home: the first start fills the user's folder in the desktop's
# language, later starts keep the language choice, restore lost files and
# refresh outdated ones. The installed file type names tournament files.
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

# Help and version are the installed program's own answers, also after Qt's
# options, and they write nothing: no folder of the user's is made.
leer="$tmp/leer"
mkdir "$leer"
antwort() { env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$leer" "$starter" "$@"; }
version() { antwort -platform offscreen --version | grep -q "^Wu-Pe [0-9]"; }
hilfe() { antwort --style Fusion --help | grep -q -- --version; }
pruefe "installed --version answers" version
pruefe "installed --help answers" hilfe
pruefe "--version and --help write nothing" test -z "$(ls -A "$leer")"

# The real program needs a display; a stand-in records where and with what
# it was started.
cat >"$prefix/$programm" <<'EOF'
#!/bin/sh
pwd >"$WUPE_PROTOKOLL"
printf '%s\n' "$@" >>"$WUPE_PROTOKOLL"
echo "installed: ${WUPE_INSTALLIERT:-}" >>"$WUPE_PROTOKOLL"
EOF
chmod +x "$prefix/$programm"
export WUPE_PROTOKOLL="$tmp/protokoll"

home="$tmp/ho me"
mkdir -p "$home"
ordner=$home/.local/share/wupe
starte() { env -u XDG_DATA_HOME -u LC_ALL -u LC_MESSAGES -u LANG HOME="$home" "$@"; }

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
# The board art of the version before is left behind in the user's folder.
mkdir -p "$ordner/kunst"
echo alt >"$ordner/kunst/brett1-0123456789abcdef.bild"

pruefe "second start succeeds" starte env LANG=fr_FR.UTF-8 "$starter" --eins "zwei drei" /a/b.SAV -- -c.SAV
pruefe "language choice is kept" cmp -s "$tmp/wahl" "$ordner/sprache.ini"
pruefe "art of the version before is removed" test ! -e "$ordner/kunst/brett1-0123456789abcdef.bild"
pruefe "lost, changed and new files are brought up to date" \
    diff -r -x sprache.ini "$installiert" "$ordner"
# Relative file names are meant from where the launcher was started.
printf '%s\n' "$ordner" --eins "$PWD/zwei drei" /a/b.SAV -- "$PWD/-c.SAV" "installed: 1" \
    >"$tmp/erwartet"
pruefe "program runs in the user's folder with the arguments" \
    cmp -s "$tmp/erwartet" "$WUPE_PROTOKOLL"
# Qt's options keep their values; a style sheet, like a tournament file, is
# meant from here.
pruefe "start with Qt's options succeeds" starte "$starter" -style Fusion --platform offscreen \
    -stylesheet my.qss -stylesheet=/ab.qss --stylesheet=b.qss --qwindowtitle "t i" -reverse r.SAV
printf '%s\n' "$ordner" -style Fusion --platform offscreen -stylesheet "$PWD/my.qss" \
    -stylesheet=/ab.qss "--stylesheet=$PWD/b.qss" --qwindowtitle "t i" -reverse "$PWD/r.SAV" \
    "installed: 1" >"$tmp/erwartet"
pruefe "Qt's options reach the program with their values" cmp -s "$tmp/erwartet" "$WUPE_PROTOKOLL"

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

# A new language file starts in the desktop's language, if the game has it.
sprachfall() { # expected language, environment...
    erwartet=$1
    shift
    rm -rf "$tmp/sprache"
    env -u LC_ALL -u LC_MESSAGES -u LANG HOME="$home" XDG_DATA_HOME="$tmp/sprache" "$@" \
        WUPE_NUR_EINRICHTEN=1 "$starter" &&
        tr -d '\r' <"$tmp/sprache/wupe/sprache.ini" | grep -qx "Aktuell=$erwartet" &&
        sed /^Aktuell=/d "$installiert/sprache.ini" >"$tmp/vorher" &&
        sed /^Aktuell=/d "$tmp/sprache/wupe/sprache.ini" >"$tmp/nachher" &&
        cmp -s "$tmp/vorher" "$tmp/nachher"
}
pruefe "LANG=fr_FR.UTF-8 starts in French" sprachfall Franzoesisch LANG=fr_FR.UTF-8
pruefe "LC_ALL before LANG" sprachfall Spanisch LC_ALL=es_ES.UTF-8 LANG=fr_FR.UTF-8
pruefe "LC_MESSAGES before LANG" sprachfall Italienisch LC_MESSAGES=it_IT LANG=de_DE
pruefe "empty LC_ALL does not count" sprachfall Portugiesisch LC_ALL= LANG=pt_BR.UTF-8
pruefe "English" sprachfall Englisch LANG=en_GB.UTF-8
pruefe "a language the game lacks gives German" sprachfall Deutsch LANG=ru_RU.UTF-8
pruefe "the C locale gives German" sprachfall Deutsch LANG=C.UTF-8
pruefe "no locale gives German" sprachfall Deutsch
# Only a new file: the choice of an earlier start stays.
sed 's/^Aktuell=.*/Aktuell=Italienisch\r/' "$installiert/sprache.ini" >"$tmp/italienisch"
cp "$tmp/italienisch" "$tmp/sprache/wupe/sprache.ini"
pruefe "a later start keeps the language file" \
    env HOME="$home" XDG_DATA_HOME="$tmp/sprache" LANG=fr_FR.UTF-8 WUPE_NUR_EINRICHTEN=1 "$starter"
pruefe "the user's language stays" cmp -s "$tmp/italienisch" "$tmp/sprache/wupe/sprache.ini"

# The file type: a tournament file is ours by its signature, whatever the
# letter case of its extension, and another program's .sav stays its own.
if command -v update-mime-database >/dev/null && command -v xdg-mime >/dev/null &&
    command -v gio >/dev/null; then
    update-mime-database "$prefix/$datadir/mime" >/dev/null 2>&1
    # xdg-mime cuts search paths at blanks: the same prefix, by another name.
    ln -s "$prefix" "$tmp/prefix"
    printf '\005WU-PE' >"$tmp/turnier.SAV"
    head -c 162 /dev/zero >>"$tmp/turnier.SAV"
    cp "$tmp/turnier.SAV" "$tmp/klein.sav"
    printf '$FL2@(#) SPSS DATA FILE' >"$tmp/spss.sav"
    typ() { env XDG_DATA_DIRS="$tmp/prefix/$datadir:/usr/share" XDG_CURRENT_DESKTOP=GNOME \
        xdg-mime query filetype "$1" 2>/dev/null; }
    echo "xdg-mime query filetype turnier.SAV: $(typ "$tmp/turnier.SAV")"
    pruefe "a .SAV tournament is ours" test "$(typ "$tmp/turnier.SAV")" = application/x-wupe-turnier
    pruefe "a .sav tournament is ours" test "$(typ "$tmp/klein.sav")" = application/x-wupe-turnier
    pruefe "another program's .sav is not" test "$(typ "$tmp/spss.sav")" != application/x-wupe-turnier
    if command -v update-desktop-database >/dev/null; then
        update-desktop-database "$prefix/$datadir/applications"
        standard=$(env XDG_DATA_DIRS="$tmp/prefix/$datadir:/usr/share" XDG_CURRENT_DESKTOP=GNOME \
            xdg-mime query default application/x-wupe-turnier 2>/dev/null)
        pruefe "the desktop entry opens tournaments" test "$standard" = "$appid.desktop"
    fi
else
    echo "file type not checked: update-mime-database, xdg-mime or gio missing"
fi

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
