# The everyday commands; CONTRIBUTING.md describes them and their settings.

JOBS ?= $(shell nproc)
export JOBS ONLY FILTER FILES VERBOSE TIMEOUT
PYTHON := /usr/bin/python3 -B

.PHONY: test compile packages clean

test compile: packages
	@$(PYTHON) scripts/$@.py

packages:
	@scripts/install-packages

clean:
	rm -rf build
