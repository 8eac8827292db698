# The front door: `make run` and `make test` do every set-up step themselves.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
# Our builds hold the code to no warnings; the option is off for anyone building otherwise.
CMAKE_FLAGS ?= -DVELMORA_WERROR=ON

.PHONY: all deps run-deps configure build run test install deb asan-test bench fuzz screenshots format clean

all: build

# What running needs (run-deps), or that and every tool of the tests and the other targets.
run-deps:
	@scripts/install-deps run

deps:
	@scripts/install-deps all

$(BUILD)/CMakeCache.txt: | run-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: run-deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/velmora-casino

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

PREFIX ?= /usr/local
DESTDIR ?=

# The program, its launcher entry, its software-centre record and its icons under $(PREFIX);
# packagers stage them with DESTDIR, e.g. make install PREFIX=/usr DESTDIR=/tmp/stage. Builds
# what is installed, not the tests.
install: configure
	cmake --build $(BUILD) -j$(JOBS) --target velmora-casino velmora-odds velmora_appicon_pngs velmora_manpage velmora_odds_manpage velmora_changelog velmora_translations
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, velmora-casino_<version>_<arch>.deb in $(BUILD)/, of what `make install`
# installs to /usr; `lintian $(BUILD)/velmora-casino_*.deb` checks it as Debian's archive does.
deb: deps configure
	cmake --build $(BUILD) -j$(JOBS) --target velmora-casino velmora-odds velmora_appicon_pngs velmora_manpage velmora_odds_manpage velmora_changelog velmora_translations
	cd $(BUILD) && cpack -G DEB

asan-test: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

# A PNG of every window of the suite, each game after a played round, in $(BUILD)/screenshots/;
# the same on a screen of twice the density in $(BUILD)/screenshots-2x/, and with the windows
# at 150 % (Options > Size) in $(BUILD)/screenshots-150/. In another language with LANG given
# here (make screenshots LANG=de_DE.UTF-8), in $(BUILD)/screenshots-de/ and so on.
ifeq ($(origin LANG),command line)
SHOT_ENV := env LANG=$(LANG) LC_ALL= LC_MESSAGES= LANGUAGE=
SHOT_SUFFIX := -$(firstword $(subst _, ,$(subst ., ,$(LANG))))
endif
screenshots: configure
	cmake --build $(BUILD) -j$(JOBS) --target velmora-screenshots velmora_translations
	$(SHOT_ENV) $(BUILD)/velmora-screenshots $(BUILD)/screenshots$(SHOT_SUFFIX)
	$(SHOT_ENV) $(BUILD)/velmora-screenshots --ratio 2 $(BUILD)/screenshots$(SHOT_SUFFIX)-2x
	$(SHOT_ENV) $(BUILD)/velmora-screenshots --size 150 $(BUILD)/screenshots$(SHOT_SUFFIX)-150

format: deps
	find src tests bench resources -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

# Runs the config-reader fuzzer (text and file reading) for a bounded time from the committed
# seed corpus, with inputs past the reader's 64 KiB chunks; then the history-file one as long.
fuzz: deps
	CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_config fuzz_history
	mkdir -p $(FUZZ_BUILD)/corpus
	# A seed whose last line crosses the reader's first 64 KiB, so the fuzzer starts past it.
	{ head -n 23 tests/fuzz/corpus/full-crlf; head -c 70000 /dev/zero | tr '\0' ' '; printf '7\r\n'; } \
	    >$(FUZZ_BUILD)/corpus/seed-long-line
	$(FUZZ_BUILD)/tests/fuzz/fuzz_config -max_total_time=$(FUZZ_SECONDS) -max_len=200000 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ \
	    $(FUZZ_BUILD)/corpus tests/fuzz/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_history -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/history-

# Benchmarks, not tests: poker evaluations per second, the time of every game's exact odds, and
# start-up and memory of the suite against a bare Qt window.
bench: deps build
	cmake -S . -B $(BUILD) >/dev/null # finds the benchmark libraries if the tools tier just came
	cmake --build $(BUILD) -j$(JOBS) --target bench_poker bench_odds bench_pokerengine bench_strategychart bench_trainer bench_blackjack_odds bench_casinoblackjack bench_risk bench_sessionband bench_coach bench_trainerwindow bench_casinoblackjackwindow bench_history bench_ledgersave startbench bare_window
	$(BUILD)/bench/bench_poker
	$(BUILD)/bench/bench_odds
	$(BUILD)/bench/bench_pokerengine
	$(BUILD)/bench/bench_strategychart
	$(BUILD)/bench/bench_trainer
	$(BUILD)/bench/bench_blackjack_odds
	$(BUILD)/bench/bench_casinoblackjack
	$(BUILD)/bench/bench_risk
	$(BUILD)/bench/bench_sessionband
	$(BUILD)/bench/bench_coach
	$(BUILD)/bench/bench_trainerwindow
	$(BUILD)/bench/bench_casinoblackjackwindow
	$(BUILD)/bench/bench_history
	$(BUILD)/bench/bench_ledgersave
	bench/startup.sh $(BUILD)
