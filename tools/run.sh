#!/usr/bin/env bash
# Sets up, builds and starts the product the way its users start it: through
# the launcher, from a development install laid out from the build with the
# content a release carries and accepted by the launcher's own init-install.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/tools/setup.sh"
build=${QRX_BUILD_DIR:-$top/build}
# The development install is signed by a key of this build folder only; the
# launcher built here trusts its configuration.
digest=$(python3 "$top/tools/dev_install.py" config "$build")
# Only what the install carries is built here (tests are tools/test.sh's);
# the build lays the install out, init-install accepts it.
QRX_BUILD_TARGET=dev_install bash "$top/tools/build.sh" -DQRX_UPDATE_CONFIG_SHA256="$digest"
root=$(python3 "$top/tools/dev_install.py" accept "$build")
program="$root/Tarvic2.0"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start it under a virtual one with"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' $program"
  exit 0
fi
exec "$program" "$@"
