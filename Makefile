# SPDX-License-Identifier: GPL-3.0-or-later
# Shorthands for the two set-up commands of the README.
.PHONY: run test
run:
	./setup.sh run
test:
	./setup.sh test
