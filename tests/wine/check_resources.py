"""The resources that Explorer shows are in the Windows program.

    check_resources.py VERSION EXE...

Each EXE must hold (read with tests/wine/pe_file.py):
  - the icon: a group whose every image is there, at 16, 32, 48 and 256 pixels;
  - the version: file and product version VERSION (and VERSION.0 in the
    numeric fields), the product name "Vendrasso", a description;
  - the manifest, id 1: level asInvoker, supportedOS Windows 7, 8, 8.1 and
    10/11, and no DPI awareness (Windows scales the window as it is).
"""

import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pe_file import (RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_VERSION, PeError,  # noqa: E402
                     PeFile, version_info)

SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
ICON_SIZES = {16, 32, 48, 256}


def of_type(resources, kind):
    return {key[1:]: data for key, data in resources.items() if key[0] == kind}


def icon_problems(resources):
    groups = of_type(resources, RT_GROUP_ICON)
    if not groups:
        return ["no icon"]
    images = {name for name, _ in of_type(resources, RT_ICON)}
    data = groups[min(groups, key=str)]
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    sizes = set()
    problems = []
    for i in range(count):
        width, _, _, _, _, _, _, image = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
        sizes.add(width or 256)
        if image not in images:
            problems.append("icon image %d is missing" % image)
    if kind != 1 or sizes != ICON_SIZES:
        problems.append("icon sizes %s, not %s" % (sorted(sizes), sorted(ICON_SIZES)))
    return problems


def version_problems(resources, version):
    found = list(of_type(resources, RT_VERSION).values())
    if not found:
        return ["no version resource"]
    numbers = tuple(int(part) for part in version.split(".")) + (0,)
    file_version, product_version, strings = version_info(found[0])
    problems = []
    for name, value in (("file version", file_version), ("product version", product_version)):
        if value != numbers:
            problems.append("%s %s, not %s" % (name, value, numbers))
    want = {"ProductName": "Vendrasso", "ProductVersion": version, "FileVersion": version,
            "OriginalFilename": "vendrasso.exe"}
    for name, value in want.items():
        if strings.get(name) != value:
            problems.append("%s is %r, not %r" % (name, strings.get(name), value))
    if not strings.get("FileDescription"):
        problems.append("no FileDescription")
    return problems


def manifest_problems(resources):
    manifests = of_type(resources, RT_MANIFEST)
    ids = [name for name, _ in manifests]
    if ids != [1]:
        return ["manifest ids %r, not [1]" % ids]
    root = ElementTree.fromstring(list(manifests.values())[0])
    local = {element: element.tag.split("}")[-1] for element in root.iter()}
    levels = [e.get("level") for e, tag in local.items() if tag == "requestedExecutionLevel"]
    systems = {e.get("Id").lower() for e, tag in local.items() if tag == "supportedOS"}
    dpi = sorted(tag for tag in local.values() if tag.lower().startswith("dpiaware"))
    problems = []
    if levels != ["asInvoker"]:
        problems.append("execution levels %r, not ['asInvoker']" % levels)
    missing = [name for guid, name in SUPPORTED_OS.items() if guid not in systems]
    if missing:
        problems.append("supportedOS lacks " + ", ".join(missing))
    if dpi:
        problems.append("the manifest changes the DPI awareness: " + ", ".join(dpi))
    return problems


def problems(exe, version):
    try:
        resources = PeFile(exe).resources()
    except (OSError, PeError) as error:
        return [str(error)]
    return icon_problems(resources) + version_problems(resources, version) + \
        manifest_problems(resources)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    failed = False
    for exe in sys.argv[2:]:
        found = problems(exe, sys.argv[1])
        print("%s: %s" % (exe, "; ".join(found) if found else "icon, version, manifest"))
        failed = failed or bool(found)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
