#!/bin/sh
# The strip of the package build: as Debian's dh_strip, it also removes the
# compiler's .comment and .note sections, which a program does not need.
exec strip --remove-section=.comment --remove-section=.note "$@"
