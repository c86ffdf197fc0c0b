# The two commands of the README: `make run` plays, `make test` checks.
.PHONY: deps run headless test asan bench format format-check clean

WERROR ?= OFF
FRAMES ?= 600
CONFIGURE = cmake --preset $(1) -DSHOP_WERROR=$(WERROR) > /dev/null

deps:
	@bash scripts/install-deps

build/release/apps/shop/shop: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target shop

run: build/release/apps/shop/shop
	./build/release/apps/shop/shop --headless --frames $(FRAMES)

test: deps
	@$(call CONFIGURE,debug)
	@cmake --build --preset debug
	@ctest --preset debug

asan: deps
	@$(call CONFIGURE,asan)
	@cmake --build --preset asan
	@ctest --preset asan

bench: deps
	@$(call CONFIGURE,release)
	@cmake --build --preset release --target engine_bench
	./build/release/bench/engine_bench

format:
	@bash scripts/format

format-check:
	@bash scripts/format --check

clean:
	rm -rf build
