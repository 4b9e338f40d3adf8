#!/usr/bin/env bash
# Installs with apt-get whatever this machine lacks to build and test the project (the browser
# page's build and tests included: emscripten, Node, npm, Chromium); with `ci`,
# also what the CI run needs (clang and its sanitizer runtime, the static checkers, the Windows
# cross compilers and wine). Called by the README's commands and by .ci/run.
set -euo pipefail
needed=(g++ cmake make libgtest-dev libcli11-dev nlohmann-json3-dev chromium emscripten)
# Node and npm build and test the browser page; a Node from elsewhere (with its own npm) will do.
command -v node >/dev/null || needed+=(nodejs)
command -v npm >/dev/null || needed+=(npm)
if [ "${1:-}" = ci ]; then
  needed+=(clang libclang-rt-14-dev clang-format clang-tidy cppcheck g++-mingw-w64-x86-64-posix
    g++-mingw-w64-i686-posix wine64 file man-db)
fi
missing=()
for p in "${needed[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=()
[ "$(id -u)" = 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
