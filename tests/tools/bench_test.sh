# The benchmark runs, and prints its floors. What it measures is not judged here.

bench --benchmark_repetitions=1 --benchmark_min_time=0.001 >bench.log
grep -q 'floor: .* times' bench.log || fail 'no cost has its floor'
