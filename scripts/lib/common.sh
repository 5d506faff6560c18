# Shared by the project's scripts: where things are, and the Wine set-up.
# shellcheck shell=bash

ZUQ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZUQ_BUILD=${ZUQ_BUILD:-$ZUQ_ROOT/build}
ZUQ_WINE_ROOT=$ZUQ_BUILD/wine
export ZUQ_ROOT ZUQ_BUILD ZUQ_WINE_ROOT
export WINEARCH=win64 LC_ALL=C.UTF-8
export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d'
source "$ZUQ_ROOT/scripts/lib/prefixes.sh"

# ZUQ_BUILD_JOBS narrows the build when several builds share one machine.
zuq_jobs() { echo "${ZUQ_BUILD_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }

# Installs what a fresh Debian 12 machine lacks, through sudo when not root.
zuq_setup() { "$ZUQ_ROOT/scripts/setup"; }

zuq_configure_and_build() {
    local preset=${1:-default}
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(zuq_jobs)"
}

# The base prefix: made once per build folder, never the user's own.
zuq_base_prefix() {
    local base=$ZUQ_WINE_ROOT/base
    if [[ ! -f $base/.ready ]]; then
        rm -rf "$base"
        mkdir -p "$base"
        WINEPREFIX=$base WINEDEBUG=-all wineboot -i >/dev/null 2>&1 </dev/null
        # Without a managed window manager, hiding or destroying a top-level
        # window does not wait two seconds for one.
        WINEPREFIX=$base WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
            >/dev/null 2>&1 </dev/null
        WINEPREFIX=$base WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
            >/dev/null 2>&1 </dev/null
        WINEPREFIX=$base WINEDEBUG=-all wineserver -w
        # Wine's own fonts carry the glyphs (arrows, check marks) that the
        # controls draw with Marlett and Symbol.
        local fonts=$base/drive_c/windows/Fonts
        mkdir -p "$fonts"
        for f in /usr/share/wine/fonts/*; do
            [[ -e $f ]] && ln -sf "$f" "$fonts/"
        done
        touch "$base/.ready"
    fi
}

# A runner's prefix: the base, with drive_c hard-linked (cheap) and its own
# registry, so that runners never share a wine server.
zuq_clone_prefix() {
    local target=$1 dpi=${2:-96}
    local base=$ZUQ_WINE_ROOT/base
    if [[ ! -f $target/.ready ]]; then
        rm -rf "$target"
        mkdir -p "$target"
        cp -al "$base/drive_c" "$target/drive_c"
        cp "$base"/*.reg "$target/"
        cp -a "$base/dosdevices" "$target/"
        touch "$target/.ready"
    fi
    WINEPREFIX=$target WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$dpi" /f >/dev/null 2>&1 </dev/null
    WINEPREFIX=$target wineserver -w
}

# Starts an Xvfb on a free display; prints "pid display".
zuq_start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$fifo" >/dev/null 2>&1 </dev/null &
    local pid=$!
    local display
    read -r display <"$fifo"
    rm -f "$fifo"
    echo "$pid :$display"
}
