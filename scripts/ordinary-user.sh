#!/usr/bin/env bash
# Prints the name of an ordinary (not root) user for the tests that run the
# program as a user of an installed package does: where the program's folder
# belongs to the system and the user may not write it.
#
# Run as root, it is the user "tamreluser", made here with useradd where it is
# missing: no home folder of its own (the tests give it a scratch one) and no
# login shell. Run as an ordinary user, it is that user.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  id -un
  exit 0
fi

name=tamreluser
if ! getent passwd "$name" >/dev/null; then
  # A second run at the same moment may have made it meanwhile.
  useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    --comment "Tamrel DNV tests, an ordinary user" "$name" ||
    getent passwd "$name" >/dev/null
fi
echo "$name"
