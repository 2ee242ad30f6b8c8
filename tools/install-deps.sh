#!/usr/bin/env bash
# Installs the Debian packages the given parts of the build need, when they are missing.
#   tools/install-deps.sh native   compiler, CMake, GoogleTest, Google Benchmark, python3-iapws
#                                  (the reference of the steam library's differential test)
#   tools/install-deps.sh web      emscripten, Chromium, Node.js and npm (the web app and its tests),
#                                  zopfli (the site's files gzipped as small as deflate allows)
#   tools/install-deps.sh fuzz     clang and its runtimes (libFuzzer, sanitizers)
set -euo pipefail

packages=()
for part in "$@"; do
  case "$part" in
    native) packages+=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev python3-iapws) ;;
    web)
      packages+=(cmake make emscripten chromium zopfli)
      # Node.js may come from elsewhere than Debian's package; any node and npm on PATH will do.
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm)
      ;;
    fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "install-deps: unknown part $part" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
