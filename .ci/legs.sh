# The time guard of .ci/run (sourced; tests/tools/ci_legs_test.sh drives it): whether a leg still
# ends within 80 minutes of the run's start, from what it takes with the compiler cache as the run
# finds it. A build the cache does not hold costs what a build from an empty cache costs; one the
# cache holds in part, the part it does not hold.

# Seconds each leg took on two cores (taskset -c 0,1, DEVELOPING.md): its build from an empty
# cache, its build with the cache holding it, and the rest (its tests and checks).
leg_times() {
  case $1 in
    windows) echo 510 120 175 ;;
    package) echo 310 50 80 ;;
    release) echo 780 45 535 ;;
    *) return 1 ;;
  esac
}

# The percentage of the package leg's build from an empty cache that the Release leg compiles
# alike (the program's sources: scripts/release-flags.sh); it is in the cache once the Release
# leg has built, the rest (its link, the package's files) as the cache holds it.
package_shared=90

# with_shared HELD SHARED: the percentage of a build the cache holds where SHARED percent of it
# is held anyway and the rest as HELD says.
with_shared() {
  echo $(( $2 + (100 - $2) * $1 / 100 ))
}

# leg_wall LEG HELD CORES: the leg's seconds on CORES cores, HELD the percentage of its build the
# cache holds, with a quarter more for a slower machine. Below two cores every part slows in
# proportion; above, only about half of a leg spreads over more cores (a link, the last test
# shards, the Wine suites that run alone).
leg_wall() {
  local t empty held rest
  t=$(leg_times "$1") || return 1
  read -r empty held rest <<<"$t"
  local two=$(( empty - (empty - held) * $2 / 100 + rest )) wall
  if [ "$3" -le 2 ]; then
    wall=$(( two * 2 / $3 ))
  else
    wall=$(( two * ($3 + 2) / (2 * $3) ))
  fi
  echo $(( wall * 5 / 4 ))
}

# leg_fits LEG HELD CORES NOW: whether the leg, started NOW seconds into the run, ends before
# 80 minutes; prints why not.
leg_fits() {
  local wall
  wall=$(leg_wall "$1" "$2" "$3") || return 1
  if [ $(( $4 + wall )) -lt 4800 ]; then return 0; fi
  local cache="an empty cache"
  if [ "$2" -ge 100 ]; then
    cache="the cache holding its build"
  elif [ "$2" -gt 0 ]; then
    cache="the cache holding $2 % of its build"
  fi
  local name=$1
  case $1 in windows) name=Windows ;; release) name=Release ;; esac
  echo "CI: the $name leg is left out: at $4 s, about $wall s more on $3 cores with $cache would pass the time limit"
  return 1
}

# The cache's state. Each leg's build, once it passed, leaves a stamp in the cache folder: what
# it built with (the compilers' versions, the toolchain) and how many cleanups ccache had made.
# Where a leg's stamp holds (the same compilers, nothing evicted since), the cache holds as much of
# its build as it held of the Linux build just made, whose sources the legs share: all of it on
# the same commit, most of it after a small change, little after a change every source reads (a
# catalogue's text) or in a cache cleared or moved. No stamp: nothing held.
cache_dir=""
cache_trusted=0
cache_percent=0

# cache_counts: hits, misses and cleanups so far, from ccache's own statistics.
cache_counts() {
  { ccache --print-stats 2>/dev/null || true; } | awk '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses += $2 }
    $1 == "cleanups_performed" { cleanups = $2 }
    END { print hits + 0, misses + 0, cleanups + 0 }'
}

# cache_init: the cache folder, empty where ccache is not installed.
cache_init() {
  cache_dir=""
  if command -v ccache >/dev/null; then
    cache_dir=$(ccache -k cache_dir 2>/dev/null || true)
  fi
}

# cache_judge BEFORE AFTER: the percentage of the Linux build, between the two counts
# (cache_counts), that the cache held (all of it where it compiled nothing); trusts the stamps
# where it held any.
cache_judge() {
  local h0 m0 h1 m1 _
  read -r h0 m0 _ <<<"$1"
  read -r h1 m1 _ <<<"$2"
  local hits=$(( h1 - h0 )) misses=$(( m1 - m0 ))
  cache_trusted=0
  cache_percent=0
  if [ -n "$cache_dir" ]; then
    if [ $(( hits + misses )) -eq 0 ]; then cache_percent=100; else cache_percent=$(( hits * 100 / (hits + misses) )); fi
    [ "$cache_percent" -gt 0 ] && cache_trusted=1
  fi
  echo "CI: the Linux build found $hits of $(( hits + misses )) compiles in the cache"
}

# leg_key LEG [EXTRA]: what the leg builds with, in one line.
leg_key() {
  echo "$1 $(c++ -dumpfullversion 2>/dev/null) $(dpkg-query -W -f='${Version} ' qt6-base-dev 2>/dev/null)${2:-}"
}

# cache_holds KEY COUNTS: the percentage of KEY's leg's build the cache holds: the Linux build's
# where the leg's stamp holds, else 0.
cache_holds() {
  local leg=${1%% *} stamp cleanups _
  [ "$cache_trusted" -eq 1 ] || { echo 0; return; }
  stamp=$cache_dir/velmora-legs/$leg
  read -r _ _ cleanups <<<"$2"
  if [ "$(cat "$stamp" 2>/dev/null)" = "$1 cleanups=$cleanups" ]; then echo "$cache_percent"; else echo 0; fi
}

# cache_stamp KEY: the leg's build of KEY is in the cache.
cache_stamp() {
  [ -n "$cache_dir" ] || return 0
  local counts
  counts=$(cache_counts)
  # A cache folder that takes no stamp leaves the next run counting the leg as from an empty cache.
  { mkdir -p "$cache_dir/velmora-legs" && echo "$1 cleanups=${counts##* }" >"$cache_dir/velmora-legs/${1%% *}"; } 2>/dev/null || true
}
