# SPDX-License-Identifier: MIT
"""Starts Debian's Orca as /usr/bin/orca does, for a test that listens to it.

/usr/bin/orca names its process "orca", refuses to start while
`pgrep -u $UID -x orca` finds another such process, and with --replace kills
it. This launcher runs the same Orca, from its Python package, without
either: its process keeps the name python3, so it neither meets a person's
Orca (or another test's) nor is ended by one started with --replace. Its
debug file, where every spoken string is a line with "SPEECH OUTPUT:", is
written line by line rather than only when Orca ends.

    /usr/bin/python3 orca_launch.py SETTINGS_FOLDER [DEBUG_FILE]
"""

import sys

from orca import debug

if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the debug settings, which it reads)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
