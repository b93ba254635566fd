# Sourced by scripts/web and scripts/web-deps: Debian's emscripten with a configuration and a
# cache of our own. The package's configuration freezes a read-only cache in /usr/share; ours
# starts as links to it and lets emcc add the system libraries it builds on demand.
VURBLE_WEB_CACHE="${VURBLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vurble-web}"
web_emscripten_env() {
  local em="$VURBLE_WEB_CACHE/emscripten" sys=/usr/share/emscripten/cache
  mkdir -p "$em"
  if [ ! -f "$em/cache/sysroot_install.stamp" ] && [ -d "$sys/sysroot" ]; then
    rm -rf "$em/cache.tmp"
    mkdir -p "$em/cache.tmp"
    cp -rs "$sys/sysroot" "$em/cache.tmp/sysroot"
    [ -f "$sys/sysroot_install.stamp" ] && cp "$sys/sysroot_install.stamp" "$em/cache.tmp/"
    rm -rf "$em/cache"
    mv "$em/cache.tmp" "$em/cache"
  fi
  mkdir -p "$em/cache"
  cat >"$em/config.new" <<EOF
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node || echo /usr/bin/node)'
CACHE = '$em/cache'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
EOF
  if cmp -s "$em/config.new" "$em/config"; then rm "$em/config.new"; else mv "$em/config.new" "$em/config"; fi
  export EM_CONFIG="$em/config" EM_CACHE="$em/cache"
  # emcc's JavaScript optimiser needs Debian's acorn.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export EMCC_SKIP_SANITY_CHECK=1
}
web_jobs() {
  local n
  n="$(nproc)"
  echo "${VURBLE_WEB_JOBS:-$((n > 8 ? 8 : n))}"
}
