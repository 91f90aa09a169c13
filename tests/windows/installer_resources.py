#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whether the installer ARGV[1] carries what Windows shows of it and asks
of it, read from its resources (resources.py):

  installer_resources.py INSTALLER VERSION COPYRIGHT ICO

- version information whose fixed part and strings give VERSION (x.y.z),
  the product, the vendor, its description and the licence's COPYRIGHT
  line, one language whose strings its code page can hold, and a
  Translation that names exactly the string tables it has;
- a manifest that asks for an administrator, is aware of each monitor's
  pixel density (with the system's as the fallback) and names Windows 10
  and 11 among the systems it supports;
- the images of the icon file ICO as its icons.

Prints what it found; exits with the first thing that is not so."""
import struct
import sys
import xml.etree.ElementTree as ElementTree

from resources import RT_MANIFEST, RT_VERSION, Resources, version_information

RT_ICON = 3
# Windows 10 and 11 share this id (Microsoft's application manifest docs).
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

installer, version, copyright_line, ico = sys.argv[1:5]
resources = Resources(installer)

versions = resources.names(RT_VERSION)
if len(versions) != 1:
    sys.exit(f"{len(versions)} version resources, not one")
languages = list(resources.entries(next(iter(versions.values())) & 0x7FFFFFFF))
if len(languages) != 1:
    sys.exit(f"the version information is there in {len(languages)} languages, not one")
language = languages[0][0]
file_version, product_version, tables, translations = version_information(
    resources.first(next(iter(versions.values()))))
numbers = tuple(int(part) for part in version.split(".")) + (0,)
if file_version != numbers or product_version != numbers:
    sys.exit(f"the fixed versions are {file_version} and {product_version}, not {numbers}")
named = {f"{translation:04x}{code_page:04x}" for translation, code_page in translations}
if named != set(tables):
    sys.exit(f"Translation names {sorted(named)}, the string tables are {sorted(tables)}")
expected = {
    "ProductName": "Kalvadur",
    "CompanyName": "A Kalvadur fejlesztői",
    "FileDescription": "Kalvadur telepítő",
    "FileVersion": version,
    "ProductVersion": version,
    "LegalCopyright": copyright_line,
}
for table, strings in tables.items():
    if int(table[:4], 16) != language:
        sys.exit(f"the string table {table} is in a language other than its resource's ({language:04x})")
    for key, value in expected.items():
        if strings.get(key) != value:
            sys.exit(f"{key} is {strings.get(key)!r} in {table}, not {value!r}")
    code_page = int(table[4:], 16)
    if code_page != 1200:
        try:
            "".join(strings.values()).encode(f"cp{code_page}")
        except UnicodeEncodeError as error:
            sys.exit(f"the table {table} has text that its code page {code_page} cannot hold: {error}")
print(f"version information {version}, {sorted(tables)}: {', '.join(f'{k}={v!r}' for k, v in expected.items())}")

manifests = resources.names(RT_MANIFEST)
if len(manifests) != 1:
    sys.exit(f"{len(manifests)} manifests, not one")
manifest = ElementTree.fromstring(resources.first(next(iter(manifests.values()))))
asm_v3 = "{urn:schemas-microsoft-com:asm.v3}"
level = manifest.find(f"{asm_v3}trustInfo/{asm_v3}security/{asm_v3}requestedPrivileges/{asm_v3}requestedExecutionLevel")
if level is None or level.get("level") != "requireAdministrator":
    sys.exit("the manifest does not ask for an administrator")
settings = manifest.find(f"{asm_v3}application/{asm_v3}windowsSettings")
aware = settings.find("{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware") if settings is not None else None
awareness = settings.find("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness") if settings is not None else None
if aware is None or aware.text.strip().lower() != "true":
    sys.exit("the manifest does not say dpiAware true, for Windows before 10's version 1607")
if awareness is None or [part.strip() for part in awareness.text.split(",")][:2] != ["PerMonitorV2", "System"]:
    sys.exit(f"the manifest's dpiAwareness is {awareness.text if awareness is not None else None!r}, "
             "not PerMonitorV2 with System to fall back on")
compatibility = "{urn:schemas-microsoft-com:compatibility.v1}"
systems = [os.get("Id").lower() for os in manifest.iter(f"{compatibility}supportedOS")]
if WINDOWS_10 not in systems:
    sys.exit(f"the manifest's supportedOS {systems} lacks Windows 10 and 11")
print(f"manifest: requireAdministrator, dpiAwareness {awareness.text}, supportedOS {', '.join(systems)}")

data = open(ico, "rb").read()
count = struct.unpack_from("<H", data, 4)[0]
images = set()
for i in range(count):
    size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
    images.add(data[offset:offset + size])
icons = {resources.first(target) for target in resources.names(RT_ICON).values()}
if icons != images:
    sys.exit(f"the installer's {len(icons)} icon images are not the {len(images)} of {ico}")
print(f"icons: the {len(images)} images of {ico.rsplit('/', 1)[-1]}")
