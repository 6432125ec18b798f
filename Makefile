# make run: install dependencies, build and start Vornik.  make test: the same, then every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

export QTWEBENGINE_DISABLE_SANDBOX := 1

.PHONY: all deps configure build program run test sanitize bench fuzz fuzz-build fuzz-pascal fuzz-pascal-build clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, without the tests.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target vornik

run: program
	$(BUILD)/bin/vornik

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# make sanitize: the program and every test built with ASan and UBSan in a tree of their own;
# a test is run twice before it counts as failed, and one that passed only then is named.
SANITIZE_BUILD ?= $(BUILD)-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DVORNIK_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(CURDIR)/scripts/ctest-with-retries --output-on-failure -j $(JOBS) --timeout 900 --repeat until-pass:2

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNIK_TESTS=OFF -DVORNIK_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS)

# make fuzz: builds the tokenizer's libFuzzer target with clang and runs it for FUZZ_TIME seconds.
FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_TIME ?= 20
FUZZ_CXX ?= clang++
FUZZ_SOURCES := tests/fuzz/fuzz_html_parser.cpp src/authoring/tokenizer/html_parser.cpp \
	src/authoring/tokenizer/html_items.cpp src/authoring/tokenizer/html_search.cpp

FUZZ_PICTURES := fuzz_wbmp fuzz_swf_header

fuzz-build: $(FUZZ_BUILD)/fuzz_html_parser $(addprefix $(FUZZ_BUILD)/,$(FUZZ_PICTURES))

$(FUZZ_BUILD)/fuzz_html_parser: $(FUZZ_SOURCES) $(wildcard src/authoring/tokenizer/html_*.h)
	mkdir -p $(FUZZ_BUILD)
	$(FUZZ_CXX) -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
		-fno-sanitize-recover=undefined -Wall -Wextra -Isrc $$(pkg-config --cflags Qt6Core) \
		$(FUZZ_SOURCES) $$(pkg-config --libs Qt6Core) -o $@

# The picture readers' targets: each a reader with the Qt it needs.
$(FUZZ_BUILD)/fuzz_wbmp: tests/fuzz/fuzz_wbmp.cpp src/platform/pictures/wbmp.cpp src/platform/pictures/wbmp.h \
		src/platform/text/text_lines.cpp src/platform/system/whole_save.cpp
$(FUZZ_BUILD)/fuzz_swf_header: tests/fuzz/fuzz_swf_header.cpp src/platform/pictures/swf_header.cpp \
		src/platform/pictures/swf_header.h src/platform/text/text_lines.cpp src/platform/system/whole_save.cpp
$(addprefix $(FUZZ_BUILD)/,$(FUZZ_PICTURES)):
	mkdir -p $(FUZZ_BUILD)
	$(FUZZ_CXX) -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
		-fno-sanitize-recover=undefined -Wall -Wextra -Isrc $$(pkg-config --cflags Qt6Gui) \
		$(filter %.cpp,$^) $$(pkg-config --libs Qt6Gui) -o $@

fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/fuzz_html_parser -max_total_time=$(FUZZ_TIME) -timeout=10 -max_len=65536 \
		-dict=tests/fuzz/html.dict -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
		$(FUZZ_BUILD)/corpus tests/fuzz/seeds
	for target in $(FUZZ_PICTURES); do mkdir -p $(FUZZ_BUILD)/corpus-$$target && \
		$(FUZZ_BUILD)/$$target -max_total_time=$(FUZZ_TIME) -timeout=10 -max_len=4096 \
		-artifact_prefix=$(FUZZ_BUILD)/$$target- -print_final_stats=1 $(FUZZ_BUILD)/corpus-$$target || exit 1; done

# make fuzz-pascal: the Pascal-script interpreter's libFuzzer target, parser and runs alike.
PASCAL_FUZZ_SOURCES := tests/fuzz/fuzz_pascal.cpp $(wildcard src/platform/pascal/*.cpp) \
	src/platform/services/dialogs.cpp src/platform/services/scripted_dialogs.cpp \
	src/platform/services/clock.cpp src/platform/services/errors.cpp src/platform/text/cp1250.cpp

fuzz-pascal-build: $(FUZZ_BUILD)/fuzz_pascal

$(FUZZ_BUILD)/fuzz_pascal: $(PASCAL_FUZZ_SOURCES) $(wildcard src/platform/pascal/*.h)
	mkdir -p $(FUZZ_BUILD)
	$(FUZZ_CXX) -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
		-fno-sanitize-recover=undefined -Wall -Wextra -Isrc $$(pkg-config --cflags Qt6Widgets Qt6PrintSupport) \
		$(PASCAL_FUZZ_SOURCES) $$(pkg-config --libs Qt6Widgets Qt6PrintSupport) -o $@

fuzz-pascal: fuzz-pascal-build
	mkdir -p $(FUZZ_BUILD)/pascal-corpus
	QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/fuzz_pascal -max_total_time=$(FUZZ_TIME) -timeout=10 -max_len=16384 \
		-artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 $(FUZZ_BUILD)/pascal-corpus tests/fuzz/pascal_seeds

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz $(BUILD)-sanitize
