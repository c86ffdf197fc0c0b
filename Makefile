# The two commands of the README: `make run` plays, `make test` checks.
# The binary's own build decides whether anything changed.
.PHONY: FORCE deps run test asan release golden golden-check install-check clang fuzz bench pacing pacing-store format format-check clean
FORCE:

WERROR ?= OFF
FRAMES ?= 600
CONFIGURE = cmake --preset $(1) -DSHOP_WERROR=$(WERROR) > /dev/null

deps:
	@bash scripts/install-deps

build/release/apps/shop/shop: deps FORCE
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target shop

# A window when there is a display (until it is closed); otherwise a short headless session.
run: build/release/apps/shop/shop
	./build/release/apps/shop/shop $(if $(DISPLAY)$(WAYLAND_DISPLAY),,--frames $(FRAMES))

# The release game alone, what `make run`, the golden run and the install check use.
release: build/release/apps/shop/shop

# A fixed headless run compared with tests/golden/headless.txt; `make golden` rewrites the file
# when the game's behaviour changes on purpose.
golden: release
	@bash scripts/golden --update

golden-check: release
	@bash scripts/golden

# The release build installed into a fresh prefix and run from another folder.
install-check: release
	@bash scripts/install-check build/release

test: deps
	@$(call CONFIGURE,debug)
	@cmake --build --preset debug
	@ctest --preset debug

asan: deps
	@$(call CONFIGURE,asan)
	@cmake --build --preset asan
	@ctest --preset asan

# The same tests built with clang.
clang: deps
	@$(call CONFIGURE,clang)
	@cmake --build --preset clang
	@ctest --preset clang

# The libFuzzer targets (clang), a minute each over their seed corpus; FUZZ_SECONDS changes it.
fuzz: deps
	@WERROR=$(WERROR) bash scripts/fuzz

bench: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target engine_bench
	./build/release/bench/engine_bench

# Ten seeded game days on the shipped tables: cash, level and purchases a day.
pacing: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target pacing_run
	./build/release/bench/pacing_run

# The same days on the real store booted headless, every customer served at the player's counter.
pacing-store: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target store_pacing_run
	./build/release/bench/store_pacing_run

format:
	@bash scripts/format

format-check:
	@bash scripts/format --check

clean:
	rm -rf build
