"""A small reader of 64-bit Windows programs (PE32+): the DLLs of the import
table, the resources, and whether the symbol table is stripped.

    exe = PeFile("build-windows/vendrasso.exe")
    exe.imported_dlls()            # ["GDI32.dll", "KERNEL32.dll", ...]
    exe.resources()                # {(type, name, language): bytes}
    exe.stripped()                 # True when no COFF symbol table is left
    version_strings(data)          # the StringFileInfo of an RT_VERSION resource
"""

import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class PeError(Exception):
    pass


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        data = self.data
        if data[:2] != b"MZ":
            raise PeError("%s: not a Windows program" % path)
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise PeError("%s: no PE header" % path)
        (_, sections, _, self.symbol_table, self.symbols, optional_size,
         _) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise PeError("%s: not a 64-bit program" % path)
        count = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i)
                            for i in range(count)]
        self.sections = []
        for i in range(sections):
            at = optional + optional_size + 40 * i
            name = data[at:at + 8].rstrip(b"\0").decode(errors="replace")
            size, address, raw_size, raw = struct.unpack_from("<IIII", data, at + 8)
            self.sections.append((name, address, max(size, raw_size), raw))

    def offset(self, rva):
        for _, address, size, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise PeError("address 0x%x is in no section" % rva)

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode(errors="replace")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def imported_dlls(self):
        """The DLLs named in the import table (not the delay-load ones)."""
        rva, _ = self.directory(1)
        dlls = []
        if not rva:
            return dlls
        at = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not (lookup or name or thunks):
                return dlls
            dlls.append(self.string(name))
            at += 20

    def resources(self):
        """Every resource as {(type, name, language): bytes}; ids are ints,
        names strings."""
        rva, _ = self.directory(2)
        found = {}
        if rva:
            self._walk(self.offset(rva), self.offset(rva), (), found)
        return found

    def _walk(self, base, at, path, found):
        named, numbered = struct.unpack_from("<HH", self.data, at + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            if key & 0x80000000:
                length = struct.unpack_from("<H", self.data, base + (key & 0x7FFFFFFF))[0]
                start = base + (key & 0x7FFFFFFF) + 2
                key = self.data[start:start + 2 * length].decode("utf-16-le")
            if target & 0x80000000:
                self._walk(base, base + (target & 0x7FFFFFFF), path + (key,), found)
            else:
                data_rva, size = struct.unpack_from("<II", self.data, base + target)
                start = self.offset(data_rva)
                found[path + (key,)] = self.data[start:start + size]

    def stripped(self):
        return self.symbol_table == 0 and self.symbols == 0


def _block(data, at):
    """One block of a version resource: (key, value bytes, children, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_bytes]
    children = []
    child = (value_at + value_bytes + 3) & ~3
    while child < end:
        parsed = _block(data, child)
        children.append(parsed)
        child = (parsed[3] + 3) & ~3
    return key, value, children, end


def version_info(data):
    """(file version, product version, {string name: value}) of an RT_VERSION
    resource; the versions as tuples of four numbers."""
    key, value, children, _ = _block(data, 0)
    if key != "VS_VERSION_INFO" or struct.unpack_from("<I", value, 0)[0] != 0xFEEF04BD:
        raise PeError("not a version resource")
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", value, 8)
    split = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)  # noqa: E731
    strings = {}
    for child_key, _, tables, _ in children:
        if child_key == "StringFileInfo":
            for _, _, entries, _ in tables:
                for name, text, _, _ in entries:
                    strings[name] = text.decode("utf-16-le").rstrip("\0")
    return split(file_ms, file_ls), split(product_ms, product_ls), strings
