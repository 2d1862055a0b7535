# Shared by ./play and ./test: installs what is missing and builds.
# Sourced, not run.

play_packages=(g++ cmake make pkg-config liballegro4-dev)
test_packages=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick python3-xlib valgrind desktop-file-utils clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif sudo -n true 2>/dev/null; then
    sudo -n apt-get update -qq && sudo -n env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Some packages are missing. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

build_game() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > build.log 2>&1 || { cat build.log; exit 1; }
  cmake --build build -j2 >> build.log 2>&1 || { tail -50 build.log; exit 1; }
}
