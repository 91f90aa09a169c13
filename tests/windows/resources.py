#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The resources of a Windows program file, read as Windows reads them: the
PE section table, then the resource directory's type, name and language
levels. Run on its own: whether the program file ARGV[1] carries the icon
group MAINICON and version information naming Kalvadur.exe."""
import struct
import sys

RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24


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
    _, _, tables, _ = version_information(resources.first(next(iter(versions.values()))))
    if not any(strings.get("OriginalFilename") == "Kalvadur.exe" for strings in tables.values()):
        sys.exit("the version information does not name Kalvadur.exe")
