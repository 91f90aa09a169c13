#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The resources of a Windows program file, read as Windows reads them: the
PE section table, then the resource directory's type, name and language
levels. Run on its own: whether the program file ARGV[1] carries the icon
group MAINICON, version information naming Kalvadur.exe with the copyright
line of the licence ARGV[2], and a manifest for Windows 10 and 11 that asks
for per-monitor (v2) pixel density, every resource stored as Hungarian
(0x040E), the one language its version texts declare."""
import struct
import sys

RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24
HUNGARIAN_UNICODE = (0x040E, 1200)
# Windows 10 and 11 share this id (Microsoft's application manifest docs).
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


class Resources:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            sys.exit(f"{path} is not a PE file")
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        table = pe + 24 + optional_size
        for i in range(sections):
            name, _, address, _, raw = struct.unpack_from("<8sIIII", self.data, table + 40 * i)
            if name.rstrip(b"\0") == b".rsrc":
                self.address, self.raw = address, raw
                return
        sys.exit(f"{path} has no resource section")

    def entries(self, offset):
        """The (name or id, target) pairs of the directory at OFFSET."""
        data, raw = self.data, self.raw
        named, numbered = struct.unpack_from("<12xHH", data, raw + offset)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, raw + offset + 16 + 8 * i)
            if key & 0x80000000:
                length = struct.unpack_from("<H", data, raw + (key & 0x7FFFFFFF))[0]
                start = raw + (key & 0x7FFFFFFF) + 2
                key = data[start:start + 2 * length].decode("utf-16-le")
            yield key, target

    def names(self, kind):
        """The resources of type KIND by name or id, each the target of its
        language level; none when the file has none of that type."""
        types = dict(self.entries(0))
        if kind not in types:
            return {}
        return dict(self.entries(types[kind] & 0x7FFFFFFF))

    def first(self, target):
        """The data of the first language below a name entry."""
        while target & 0x80000000:
            target = next(self.entries(target & 0x7FFFFFFF))[1]
        rva, size = struct.unpack_from("<II", self.data, self.raw + target)
        start = self.raw + rva - self.address
        return self.data[start:start + size]


def version_information(block):
    """VS_VERSIONINFO's parts: the fixed part's file and product versions,
    the string tables by their language and code page ("040904b0") and the
    (language, code page) pairs that VarFileInfo's Translation names. Each
    part is a length, a value length, a type and a key, padded to 32 bits,
    then its value and its children, padded so too."""
    def node(offset):
        length, value_length, kind = struct.unpack_from("<HHH", block, offset)
        end = block.index(b"\0\0", offset + 6)
        while (end - offset - 6) % 2:
            end = block.index(b"\0\0", end + 1)
        key = block[offset + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        size = value_length * (2 if kind == 1 else 1)
        return key, offset + length, value, size

    def children(offset, end):
        while offset < end:
            key, child_end, value, size = node(offset)
            yield key, child_end, value, size
            offset = (child_end + 3) & ~3

    _, end, value, size = node(0)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", block, value)
    if signature != 0xFEEF04BD:
        sys.exit("the version information has no fixed part")
    split = lambda high, low: (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)
    tables, translations = {}, []
    for key, child_end, child_value, _ in children((value + size + 3) & ~3, end):
        if key == "StringFileInfo":
            for table, table_end, table_value, _ in children(child_value, child_end):
                strings = {}
                for name, _, string_value, string_size in children(table_value, table_end):
                    strings[name] = block[string_value:string_value + string_size].decode("utf-16-le").rstrip("\0")
                tables[table.lower()] = strings
        elif key == "VarFileInfo":
            for var, _, var_value, var_size in children(child_value, child_end):
                if var == "Translation":
                    words = struct.unpack_from(f"<{var_size // 2}H", block, var_value)
                    translations = list(zip(words[0::2], words[1::2]))
    return split(file_ms, file_ls), split(product_ms, product_ls), tables, translations


if __name__ == "__main__":
    resources = Resources(sys.argv[1])
    if "MAINICON" not in resources.names(RT_GROUP_ICON):
        sys.exit("no icon group MAINICON")
    versions = resources.names(RT_VERSION)
    if not versions:
        sys.exit("no version information")
    _, _, tables, translations = version_information(resources.first(next(iter(versions.values()))))
    if not any(strings.get("OriginalFilename") == "Kalvadur.exe" for strings in tables.values()):
        sys.exit("the version information does not name Kalvadur.exe")
    copyright_line = next(line.strip() for line in open(sys.argv[2], encoding="utf-8") if line.startswith("Copyright "))
    if not all(strings.get("LegalCopyright") == copyright_line for strings in tables.values()):
        sys.exit(f"the version information lacks LegalCopyright {copyright_line!r}")
    if translations != [HUNGARIAN_UNICODE] or set(tables) != {"040e04b0"}:
        sys.exit(f"the version texts are {sorted(tables)}, declared as {translations}, not Hungarian, Unicode")

    manifests = resources.names(RT_MANIFEST)
    if not manifests:
        sys.exit("no manifest")
    manifest = resources.first(next(iter(manifests.values()))).decode("utf-8")
    for wanted in (f'<supportedOS Id="{WINDOWS_10_AND_11}"/>', ">PerMonitorV2</dpiAwareness>"):
        if wanted not in manifest:
            sys.exit("the manifest lacks " + wanted)

    for kind in (key for key, _ in resources.entries(0)):
        for name, target in resources.names(kind).items():
            for language, _ in resources.entries(target & 0x7FFFFFFF):
                if language != HUNGARIAN_UNICODE[0]:
                    sys.exit(f"resource {kind}/{name} is stored as language 0x{language:04X}")
