#!/usr/bin/env bash
# Configures and builds every program, library and test into build/, or only
# the target QRX_BUILD_TARGET names (tools/run.sh: dev_install).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QRX_BUILD_DIR:-$top/build}
jobs=${QRX_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Paths inside the checkout hash alike wherever it is cloned, so a fresh clone
# builds from the cache of an earlier one.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
ccache --max-size=15G >/dev/null 2>&1 || true
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$jobs" ${QRX_BUILD_TARGET:+--target "$QRX_BUILD_TARGET"}
