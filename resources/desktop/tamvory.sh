#!/bin/sh
# Starts Tamvory from its own folder, where its word file lives.
exec "$(dirname "$(readlink -f "$0")")/../lib/tamvory/tamvory" "$@"
