#!/usr/bin/env bash
# The CPU and memory an idle window costs, under Xvfb with SDL's x11 driver
# (the software GL driver draws). Runs PROGRAM [ARGS...] in a fresh X server
# and waits for the screen to measure: with --after FILE until the program
# opens a file whose path ends in FILE (the layout of that screen, which it
# reads when the screen opens; strace watches the opens and lets go of the
# program before anything is measured), then 3 s more for it to settle;
# without --after, 3 s from the start. Then for SECONDS (default 10) it reads
# the process's CPU time from /proc/PID/stat and, when perf is there, samples
# it to split that time by shared object: the GL driver (Mesa's
# swrast/gallium and LLVM libraries, the shaders it compiles, shown by perf
# as [JIT]) against the rest (the program, libc, libstdc++, SDL, X libraries;
# the kernel apart).
#
# The application's main title comes after the boot logos (about 20 s); it
# reads UI/MainTitle.json when it opens:
#
#   bench/window_idle.sh --after UI/MainTitle.json build/bin/gbcollection --data /tmp/gbdata
#   SECONDS_TO_MEASURE=20 bench/window_idle.sh build/bin/dialogview yesno
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@"
fi
shift
after=
if [ "${1:-}" = "--after" ]; then
  after=$2
  shift 2
fi
secs=${SECONDS_TO_MEASURE:-10}
settle=3
wait_limit=60  # seconds allowed for the file to be opened
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
out=$(mktemp -d)
start=$(date +%s.%N)
"$@" >"$out/log" 2>&1 &
pid=$!
if [ -n "$after" ]; then
  command -v strace >/dev/null || { echo "window_idle.sh: --after needs strace" >&2; kill "$pid"; exit 1; }
  strace -f -qq -e trace=openat,open -e signal=none -o "$out/opens" -p "$pid" &
  tracer=$!
  seen=0
  for _ in $(seq $((wait_limit * 20))); do
    if grep -qF -- "$after\"" "$out/opens" 2>/dev/null; then seen=1; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$tracer"
  wait "$tracer" 2>/dev/null || true
  if [ "$seen" = 0 ]; then
    echo "window_idle.sh: the program did not open $after within $wait_limit s" >&2
    kill "$pid" 2>/dev/null || true
    cat "$out/log" >&2
    rm -rf "$out"
    exit 1
  fi
  printf "opened %s after %.1f s\n" "$after" "$(echo "$(date +%s.%N) - $start" | bc -l)"
fi
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
if command -v perf >/dev/null && perf record -o "$out/perf.data" -e cpu-clock -F 999 -p "$pid" -- sleep "$secs" >/dev/null 2>&1; then
  have_perf=1
else
  have_perf=0
  sleep "$secs"
fi
t1=$(ticks)
grep -E "VmHWM|RssAnon|RssFile|RssShmem" "/proc/$pid/status"
echo "resident by mapping (kB, largest):"
awk '/^[0-9a-f]+-[0-9a-f]+ /{name = NF >= 6 ? $6 : "[anonymous]"} /^Rss:/{rss[name] += $2}
     END {for (n in rss) if (rss[n] >= 1024) printf "  %8d %s\n", rss[n], n}' "/proc/$pid/smaps" | sort -rn | head -8
kill "$pid"
wait "$pid" 2>/dev/null || true
total=$(echo "($t1 - $t0) / $(getconf CLK_TCK) / $secs * 100" | bc -l)
printf "CPU: %.1f %% of a core\n" "$total"
if [ "$have_perf" = 1 ]; then
  perf report -i "$out/perf.data" --sort dso --stdio 2>/dev/null | awk -v total="$total" '
    /^ *[0-9.]+%/ {
      share = $1; sub("%", "", share); name = $2 " " $3
      if (name ~ /JIT|swrast|gallium|LLVM|libGL|dri/) gl += share
      else if (name ~ /kernel/) kernel += share
      else own += share
    }
    END {
      printf "  GL driver:        %5.1f %% of samples (%.2f %% of a core)\n", gl, gl * total / 100
      printf "  kernel:           %5.1f %% of samples (%.2f %% of a core)\n", kernel, kernel * total / 100
      printf "  everything else:  %5.1f %% of samples (%.2f %% of a core)\n", own, own * total / 100
    }'
fi
rm -rf "$out"
