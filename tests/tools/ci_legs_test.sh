#!/usr/bin/env bash
# The time guard of .ci/run (.ci/legs.sh) on stated inputs, with a ccache of its own that prints
# the statistics each case sets.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/.ci/legs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/cache"
cat >"$work/bin/ccache" <<EOF
#!/bin/sh
case \$1 in
  -k) echo "$work/cache" ;;
  --print-stats) cat "$work/stats" ;;
esac
EOF
chmod +x "$work/bin/ccache"
PATH=$work/bin:$PATH
failed=0
expect() { # expect WHAT WANT GOT
  if [ "$2" != "$3" ]; then echo "FAIL: $1: wanted '$2', got '$3'"; failed=1; fi
}
stats() { # stats HITS MISSES CLEANUPS: what ccache prints from now on
  printf 'cache_miss\t%s\ncleanups_performed\t%s\ndirect_cache_hit\t%s\npreprocessed_cache_hit\t0\n' "$2" "$3" "$1" >"$work/stats"
}
fits() { leg_fits "$@" >/dev/null && echo yes || echo no; }

# Whether a leg fits: LEG HELD (the percentage of its build the cache holds) CORES NOW, the answer.
while read -r leg held cores now want; do
  expect "$leg held=$held on $cores cores at $now s" "$want" "$(fits "$leg" "$held" "$cores" "$now")"
done <<'EOF'
release 0 2 3600 no
release 0 2 3156 yes
release 0 2 3157 no
release 100 2 3600 yes
release 100 2 4074 yes
release 100 2 4075 no
release 90 2 3982 yes
release 90 2 3983 no
release 0 1 1512 yes
release 0 1 1513 no
release 0 8 3773 yes
release 0 8 3774 no
windows 0 2 3900 yes
windows 0 2 4000 no
windows 100 2 4400 yes
package 0 2 4400 no
package 90 2 4604 yes
package 90 2 4605 no
package 100 2 4400 yes
EOF
expect "the reason given" \
  "CI: the Release leg is left out: at 3600 s, about 1643 s more on 2 cores with an empty cache would pass the time limit" \
  "$(leg_fits release 0 2 3600)"
expect "the reason given for a part held" \
  "CI: the Release leg is left out: at 4000 s, about 817 s more on 2 cores with the cache holding 90 % of its build would pass the time limit" \
  "$(leg_fits release 90 2 4000)"
expect "an unknown leg" no "$(fits linux 0 2 0)"
# What the Release leg compiled is held for the package leg, the rest as the stamps say.
expect "shared, nothing else held" 90 "$(with_shared 0 "$package_shared")"
expect "shared, the rest held in part" 95 "$(with_shared 50 "$package_shared")"
expect "shared, all held" 100 "$(with_shared 100 "$package_shared")"
for leg in windows package release; do
  [ "$(leg_wall "$leg" 100 2)" -le "$(leg_wall "$leg" 50 2)" ] && [ "$(leg_wall "$leg" 50 2)" -le "$(leg_wall "$leg" 0 2)" ] \
    || { echo "FAIL: $leg costs more held"; failed=1; }
done
# Runs on two cores as measured: each leg in turn where it fits, from the end of the one before,
# the package leg holding what the Release leg built where that ran.
# The Linux leg's end, then leg, held, seconds it took, for each leg.
run() {
  local now=$1 out="" held
  shift
  while [ $# -gt 0 ]; do
    held=$2
    [ "$1" = package ] && [[ " $out" == *" release "* ]] && held=$(with_shared "$held" "$package_shared")
    if leg_fits "$1" "$held" 2 "$now" >/dev/null; then out+="$1 "; now=$(( now + $3 )); fi
    shift 3
  done
  echo "${out}ends at $now s"
}
expect "an empty cache" "release windows package ends at 4165 s" "$(run 2037 release 0 1300 windows 0 678 package 0 150)"
expect "an empty cache, slow Linux tests" "release package ends at 4450 s" "$(run 3000 release 0 1300 windows 0 678 package 0 150)"
expect "an empty cache, slower Linux tests" "windows package ends at 4262 s" "$(run 3200 release 0 1300 windows 0 678 package 0 384)"
expect "a full cache" "release windows package ends at 1855 s" "$(run 1226 release 100 218 windows 100 290 package 100 121)"
expect "a full cache without stamps" "release windows package ends at 1855 s" "$(run 1226 release 0 218 windows 0 290 package 0 121)"
expect "slow Linux tests, a full cache" "release windows package ends at 2929 s" "$(run 2300 release 100 218 windows 100 290 package 100 121)"

# What the Linux build's compiles say of the cache: BEFORE AFTER, the percentage held and the
# trust in the stamps.
cache_init
expect "the cache folder" "$work/cache" "$cache_dir"
while read -r h0 m0 h1 m1 want trust; do
  cache_judge "$h0 $m0 0" "$h1 $m1 0" >/dev/null
  expect "held after $((h1 - h0)) hits, $((m1 - m0)) misses" "$want $trust" "$cache_percent $cache_trusted"
done <<'EOF'
100 50 100 50 100 1
100 50 1000 50 100 1
100 50 1000 150 90 1
100 50 1000 151 89 1
0 0 400 400 50 1
0 0 0 900 0 0
EOF
cache_dir="" cache_judge "0 0 0" "5 0 0" >/dev/null
expect "no cache at all" "0 0" "$cache_percent $cache_trusted"
cache_init

# The stamps: written after a leg's build; a leg whose stamp holds is held as much as the Linux
# build was, until the compilers or the cleanups change.
stats 10 0 3
cache_trusted=1
cache_percent=97
expect "no stamp yet" 0 "$(cache_holds "$(leg_key release)" "$(cache_counts)")"
cache_stamp "$(leg_key release)"
expect "the stamp" 97 "$(cache_holds "$(leg_key release)" "$(cache_counts)")"
expect "another leg's" 0 "$(cache_holds "$(leg_key package)" "$(cache_counts)")"
expect "another toolchain" 0 "$(cache_holds "$(leg_key release " other")" "$(cache_counts)")"
stats 10 0 4
expect "after a cleanup" 0 "$(cache_holds "$(leg_key release)" "$(cache_counts)")"
stats 10 0 3
cache_trusted=0
expect "an untrusted cache" 0 "$(cache_holds "$(leg_key release)" "$(cache_counts)")"
cache_trusted=1
cache_percent=12
expect "a Linux build mostly compiled again" 12 "$(cache_holds "$(leg_key release)" "$(cache_counts)")"

# Without ccache's statistics (not installed): nothing counted, and .ci/run (set -e) goes on.
ccache() { return 127; }
expect "no statistics" "0 0 0" "$(set -e; cache_counts)"
unset -f ccache

[ "$failed" -eq 0 ] && echo "the time guard: every case passed"
exit "$failed"
