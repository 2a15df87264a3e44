"""Writes a small .xls workbook (BIFF8 in a compound file) from the standard library
alone, as the fixture of the .xls reader: usage make_xls.py OUT.xls [ROWS.json].

Without ROWS.json it writes the parts list below. ROWS.json holds a list of sheets, each
{"name": ..., "rows": [[cell, ...], ...]}: a cell is a text, an integer (written as an
RK record), a real (a NUMBER record) or null (no cell); the first sheet is the one the
reader takes. Strings go into the shared-string table as UTF-16."""
import json
import struct
import sys

DEFAULT = [
    {"name": "明细", "rows": [
        ["序号", "名称", "数量", "材料", "备注"],
        [1, "齿轮", 2, "45", None],
        [2, "O'Neil 轴", 1.5, None, "调质"],
        [],
        [3, "垫圈", 4, "Q235", "GB/T 97.1"],
    ]},
    {"name": "其他", "rows": [["不读"]]},
]


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def bof(sheet_kind):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, sheet_kind, 0x0DBB, 0x07CC, 0, 0x0006))


def unicode_string(text, length_bytes):
    encoded = text.encode("utf-16-le")
    head = struct.pack("<B" if length_bytes == 1 else "<H", len(text))
    return head + b"\x01" + encoded


def workbook_stream(sheets):
    strings, index = [], {}
    for sheet in sheets:
        for row in sheet["rows"]:
            for cell in row:
                if isinstance(cell, str) and cell not in index:
                    index[cell] = len(strings)
                    strings.append(cell)
    total = sum(isinstance(c, str) for s in sheets for r in s["rows"] for c in r)
    sst = struct.pack("<II", total, len(strings)) + b"".join(unicode_string(s, 2) for s in strings)
    xf = struct.pack("<HHHBBBBIIH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0)
    globals_head = bof(0x0005) + record(0x0042, struct.pack("<H", 0x04B0))
    globals_head += record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + unicode_string("Arial", 1))
    globals_head += b"".join(record(0x00E0, xf) for _ in range(16))
    # The compound file keeps streams under 4096 bytes in a mini stream this writer does
    # not make: a record no reader interprets fills the globals up.
    filler = record(0x089C, b"\x00" * 4200)
    bodies = []
    for sheet in sheets:
        rows = sheet["rows"]
        width = max((len(r) for r in rows), default=0)
        body = bof(0x0010) + record(0x0200, struct.pack("<IIHHH", 0, len(rows), 0, width, 0))
        for r, row in enumerate(rows):
            for c, cell in enumerate(row):
                if cell is None:
                    continue
                if isinstance(cell, str):
                    body += record(0x00FD, struct.pack("<HHHI", r, c, 15, index[cell]))
                elif isinstance(cell, int):
                    body += record(0x027E, struct.pack("<HHHI", r, c, 15, (cell << 2) | 2))
                else:
                    body += record(0x0203, struct.pack("<HHHd", r, c, 15, float(cell)))
        bodies.append(body + record(0x000A))
    sheet_records_length = sum(len(record(0x0085, struct.pack("<IH", 0, 0) + unicode_string(s["name"], 1)))
                               for s in sheets)
    globals_length = len(globals_head) + sheet_records_length + len(filler) + len(record(0x00FC, sst)) + 4
    offset, sheet_records = globals_length, b""
    for sheet, body in zip(sheets, bodies):
        sheet_records += record(0x0085, struct.pack("<IH", offset, 0) + unicode_string(sheet["name"], 1))
        offset += len(body)
    stream = globals_head + sheet_records + filler + record(0x00FC, sst) + record(0x000A)
    assert len(stream) == globals_length
    return stream + b"".join(bodies)


def directory_entry(name, kind, child, start, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    entry = encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1 if kind else 0)
    entry += struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, child) + b"\0" * 16 + struct.pack("<I", 0) + b"\0" * 16
    return entry + struct.pack("<III", start, size, 0)


def compound_file(stream):
    sectors = (len(stream) + 511) // 512
    assert sectors + 2 <= 128, "one FAT sector only"
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [3 + i for i in range(sectors - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    header = bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
    header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", 0xFFFFFFFF) * 108
    directory = directory_entry("Root Entry", 5, 1, 0xFFFFFFFE, 0)
    directory += directory_entry("Workbook", 2, 0xFFFFFFFF, 2, len(stream))
    directory += directory_entry("", 0, 0xFFFFFFFF, 0, 0) * 2
    return header + struct.pack("<128I", *fat) + directory + stream.ljust(sectors * 512, b"\0")


def main():
    sheets = DEFAULT
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="utf-8") as f:
            sheets = json.load(f)
    with open(sys.argv[1], "wb") as f:
        f.write(compound_file(workbook_stream(sheets)))


if __name__ == "__main__":
    main()
