# The everyday commands; CONTRIBUTING.md describes them and their settings.

JOBS ?= $(shell nproc)
export JOBS ONLY FILTER FILES VERBOSE TIMEOUT PAGE LOOK SKIN EVENTS SEED FREE_ON
PYTHON := /usr/bin/python3 -B
SOURCES = find trovana gallery tests bench examples scripts -name '*.h' -o -name '*.cpp'

.PHONY: test run screenshots bench compile win32 example dist lint format check-format clean

test run screenshots bench compile win32 example dist:
	@scripts/install-packages
	@$(PYTHON) scripts/$@.py

lint:
	@scripts/install-packages clang-tidy
	@$(PYTHON) scripts/lint.py

format:
	@scripts/install-packages clang-format
	@$(SOURCES) | xargs -P $(JOBS) -n 50 clang-format -i

check-format:
	@scripts/install-packages clang-format
	@$(SOURCES) | xargs -P $(JOBS) -n 50 clang-format --dry-run -Werror

clean:
	rm -rf build
