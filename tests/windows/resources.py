#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whether the Windows program file ARGV[1] carries the icon group MAINICON
and version information naming Kalvadur.exe, read from its resource section
as Windows reads it: the PE section table, then the resource directory's
type, name and language levels."""
import re
import struct
import sys

RT_GROUP_ICON, RT_VERSION = 14, 16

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


def leaf_bytes(target):
    """The data of the first language below a name entry."""
    while target & 0x80000000:
        target = next(entries(target & 0x7FFFFFFF))[1]
    rva, size = struct.unpack_from("<II", data, raw + target)
    return data[raw + rva - address:raw + rva - address + size]


types = dict(entries(0))
if RT_GROUP_ICON not in types or "MAINICON" not in dict(entries(types[RT_GROUP_ICON] & 0x7FFFFFFF)):
    sys.exit("no icon group MAINICON")
if RT_VERSION not in types:
    sys.exit("no version information")
version = leaf_bytes(next(entries(types[RT_VERSION] & 0x7FFFFFFF))[1])
# Every part of it is aligned to 16 bits; a key is padded with zeros to 32.
if not re.search("OriginalFilename\0+Kalvadur\\.exe\0", version.decode("utf-16-le", "replace")):
    sys.exit("the version information does not name Kalvadur.exe")
