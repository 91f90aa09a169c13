#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whether the Windows program file ARGV[1] carries the icon group MAINICON,
version information naming Kalvadur.exe with the copyright line of the
licence ARGV[2], and a manifest for Windows 10 and 11 that asks for
per-monitor (v2) pixel density, every resource stored as Hungarian (0x040E),
the language its version texts declare. Read from its resource section as
Windows reads it: the PE section table, then the resource directory's type,
name and language levels."""
import re
import struct
import sys

RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24
HUNGARIAN = 0x040E
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
if data[pe:pe + 4] != b"PE\0\0":
    sys.exit("not a PE file")
sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
table = pe + 24 + optional_size
rsrc = None
for i in range(sections):
    name, _, address, _, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
    if name.rstrip(b"\0") == b".rsrc":
        rsrc = (address, raw)
if rsrc is None:
    sys.exit("no resource section")
address, raw = rsrc


def entries(offset):
    named, numbered = struct.unpack_from("<12xHH", data, raw + offset)
    for i in range(named + numbered):
        key, target = struct.unpack_from("<II", data, raw + offset + 16 + 8 * i)
        if key & 0x80000000:
            length = struct.unpack_from("<H", data, raw + (key & 0x7FFFFFFF))[0]
            start = raw + (key & 0x7FFFFFFF) + 2
            key = data[start:start + 2 * length].decode("utf-16-le")
        yield key, target


def languages(target):
    """The languages below a name entry, with their data."""
    for language, leaf in entries(target & 0x7FFFFFFF):
        rva, size = struct.unpack_from("<II", data, raw + leaf)
        yield language, data[raw + rva - address:raw + rva - address + size]


def leaf_bytes(target):
    """The data of the first language below a name entry."""
    return next(languages(target))[1]


types = dict(entries(0))
if RT_GROUP_ICON not in types or "MAINICON" not in dict(entries(types[RT_GROUP_ICON] & 0x7FFFFFFF)):
    sys.exit("no icon group MAINICON")
if RT_VERSION not in types:
    sys.exit("no version information")
version = leaf_bytes(next(entries(types[RT_VERSION] & 0x7FFFFFFF))[1])
# Every part of it is aligned to 16 bits; a key is padded with zeros to 32.
texts = version.decode("utf-16-le", "replace")
if not re.search("OriginalFilename\0+Kalvadur\\.exe\0", texts):
    sys.exit("the version information does not name Kalvadur.exe")
copyright = next(line for line in open(sys.argv[2], encoding="utf-8") if line.startswith("Copyright "))
if not re.search("LegalCopyright\0+" + re.escape(copyright.strip()) + "\0", texts):
    sys.exit("the version information lacks LegalCopyright '%s'" % copyright.strip())
if "040e04b0" not in texts.lower() or struct.pack("<HH", HUNGARIAN, 1200) not in version:
    sys.exit("the version texts are not declared Hungarian, Unicode")

if RT_MANIFEST not in types:
    sys.exit("no manifest")
manifest = leaf_bytes(next(entries(types[RT_MANIFEST] & 0x7FFFFFFF))[1]).decode("utf-8")
for wanted in ('<supportedOS Id="%s"/>' % WINDOWS_10_AND_11, ">PerMonitorV2</dpiAwareness>"):
    if wanted not in manifest:
        sys.exit("the manifest lacks " + wanted)

for kind, names in types.items():
    for name, target in entries(names & 0x7FFFFFFF):
        for language, _ in languages(target):
            if language != HUNGARIAN:
                sys.exit("resource %s/%s is stored as language 0x%04X" % (kind, name, language))
