#!/usr/bin/env python3
"""Prints a stored progress record as one JSON object of its fields, for scripts that check saves.

Usage: read_record.py FILE
Exit status 0 with the fields on standard output; 1 when the file is damaged (its checksum does
not match, or it is not a stored record), with the reason on standard error. A file without a
checksum (an older file) is read as it is; the output says which it was under "$checksum".
Dates are printed as their tick counts.
"""
import hashlib
import json
import struct
import sys

TAG = b"MHck"
TRAILER = 4 + 4 + 16


class Damaged(Exception):
    pass


def unseal(data):
    if len(data) >= TRAILER and data[-TRAILER:-TRAILER + 4] == TAG:
        (size,) = struct.unpack(">I", data[-TRAILER + 4:-16])
        if size != len(data) - TRAILER:
            raise Damaged("checksum is for %d bytes, file holds %d" % (size, len(data) - TRAILER))
        if hashlib.md5(data[:size]).digest() != data[-16:]:
            raise Damaged("checksum does not match")
        return data[:size], "matches"
    return data, "absent"


class Reader:
    """The MessagePack subset the store writes: maps, arrays, texts, numbers, booleans, nil and
    extension values (the store's dates are extension type 1 holding eight big-endian bytes)."""

    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise Damaged("truncated")
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def unpack(self, fmt):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def value(self):
        b = self.take(1)[0]
        if b <= 0x7F:
            return b
        if b >= 0xE0:
            return b - 0x100
        if 0x80 <= b <= 0x8F:
            return self.map(b & 0x0F)
        if 0x90 <= b <= 0x9F:
            return [self.value() for _ in range(b & 0x0F)]
        if 0xA0 <= b <= 0xBF:
            return self.take(b & 0x1F).decode("utf-8")
        simple = {0xC0: None, 0xC2: False, 0xC3: True}
        if b in simple:
            return simple[b]
        numbers = {0xCA: ">f", 0xCB: ">d", 0xCC: ">B", 0xCD: ">H", 0xCE: ">I", 0xCF: ">Q",
                   0xD0: ">b", 0xD1: ">h", 0xD2: ">i", 0xD3: ">q"}
        if b in numbers:
            return self.unpack(numbers[b])
        texts = {0xD9: ">B", 0xDA: ">H", 0xDB: ">I"}
        if b in texts:
            return self.take(self.unpack(texts[b])).decode("utf-8")
        if b in (0xDC, 0xDD):
            return [self.value() for _ in range(self.unpack(">H" if b == 0xDC else ">I"))]
        if b in (0xDE, 0xDF):
            return self.map(self.unpack(">H" if b == 0xDE else ">I"))
        fixext = {0xD4: 1, 0xD5: 2, 0xD6: 4, 0xD7: 8, 0xD8: 16}
        if b in fixext:
            return self.ext(fixext[b])
        if b in (0xC7, 0xC8, 0xC9):
            return self.ext(self.unpack({0xC7: ">B", 0xC8: ">H", 0xC9: ">I"}[b]))
        raise Damaged("unknown MessagePack byte 0x%02x at %d" % (b, self.pos - 1))

    def map(self, n):
        out = {}
        for _ in range(n):
            key = self.value()
            out[key] = self.value()
        return out

    def ext(self, n):
        kind = self.unpack(">b")
        body = self.take(n)
        if kind == 1 and n == 8:
            return struct.unpack(">q", body)[0]
        return {"ext": kind, "bytes": body.hex()}


def read_record(path):
    with open(path, "rb") as f:
        data = f.read()
    value, checksum = unseal(data)
    root = Reader(value).value()
    if not isinstance(root, dict) or root.get("$type") != "FieldDataRepository":
        raise Damaged("not a stored record")
    entries = (root.get("value") or {}).get("fields")
    if not isinstance(entries, list):
        raise Damaged("no entries")
    fields = {e["name"]: e["value"] for e in entries if isinstance(e, dict) and "name" in e}
    fields["$checksum"] = checksum
    return fields


if __name__ == "__main__":
    try:
        print(json.dumps(read_record(sys.argv[1])))
    except (Damaged, UnicodeDecodeError, KeyError, TypeError) as e:
        print("%s: %s" % (sys.argv[1], e), file=sys.stderr)
        sys.exit(1)
