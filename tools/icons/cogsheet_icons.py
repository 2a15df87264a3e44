#!/usr/bin/python3
"""Draws the gear-table module's icons (16 x 16 RGBA PNG) from the pixel patterns below
into FOLDER: 211 OK, 212 Cancel, 213 the dialogs' icon, 216 report, 217 calculate and
220 settings. Run once; the PNGs are committed under install/support/res/cogsheet24."""
import struct
import sys
import zlib

COLOURS = {
    ".": (0, 0, 0, 0),
    "g": (0, 140, 40, 255),
    "r": (200, 30, 30, 255),
    "b": (30, 70, 180, 255),
    "k": (40, 40, 40, 255),
    "w": (255, 255, 255, 255),
    "y": (230, 180, 40, 255),
}

ICONS = {
    211: [  # a tick
        "................",
        "................",
        "..............g.",
        ".............gg.",
        "............ggg.",
        "...........ggg..",
        "..........ggg...",
        ".g.......ggg....",
        ".gg.....ggg.....",
        ".ggg...ggg......",
        "..ggg.ggg.......",
        "...ggggg........",
        "....ggg.........",
        ".....g..........",
        "................",
        "................",
    ],
    212: [  # a cross
        "................",
        "................",
        "..rr........rr..",
        "..rrr......rrr..",
        "...rrr....rrr...",
        "....rrr..rrr....",
        ".....rrrrrr.....",
        "......rrrr......",
        "......rrrr......",
        ".....rrrrrr.....",
        "....rrr..rrr....",
        "...rrr....rrr...",
        "..rrr......rrr..",
        "..rr........rr..",
        "................",
        "................",
    ],
    213: [  # a gear wheel
        "......bbbb......",
        "......bbbb......",
        "..bb.bbbbbb.bb..",
        "..bbbbbbbbbbbb..",
        "...bbbb..bbbb...",
        ".bbbb......bbbb.",
        "bbbb...ww...bbbb",
        "bbb...wwww...bbb",
        "bbb...wwww...bbb",
        "bbbb...ww...bbbb",
        ".bbbb......bbbb.",
        "...bbbb..bbbb...",
        "..bbbbbbbbbbbb..",
        "..bb.bbbbbb.bb..",
        "......bbbb......",
        "......bbbb......",
    ],
    216: [  # a page of text
        "................",
        "..kkkkkkkkk.....",
        "..kwwwwwwwkk....",
        "..kwwwwwwwkwk...",
        "..kwbbbbwwkkkk..",
        "..kwwwwwwwwwwk..",
        "..kwbbbbbbbbwk..",
        "..kwwwwwwwwwwk..",
        "..kwbbbbbbbwwk..",
        "..kwwwwwwwwwwk..",
        "..kwbbbbbbbbwk..",
        "..kwwwwwwwwwwk..",
        "..kwbbbbbwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kkkkkkkkkkkk..",
        "................",
    ],
    217: [  # a calculator
        "................",
        "...kkkkkkkkkk...",
        "...kwwwwwwwwk...",
        "...kwggggggwk...",
        "...kwggggggwk...",
        "...kwwwwwwwwk...",
        "...kwkwkwkwwk...",
        "...kwwwwwwwwk...",
        "...kwkwkwkwwk...",
        "...kwwwwwwwwk...",
        "...kwkwkwkwwk...",
        "...kwwwwwwwwk...",
        "...kwkwkwrrwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
    ],
    220: [  # a spanner over a table
        "................",
        "..kkkkkkkkkkk...",
        "..kwwwkwwwwwk...",
        "..kkkkkkkkkkk...",
        "..kwwwkwwwwwk..y",
        "..kkkkkkkkkkk.yy",
        "..kwwwkwwwwwkyy.",
        "..kkkkkkkkkkyy..",
        "..kwwwkwwwwyy...",
        "..kkkkkkkkyy....",
        "........yyy.....",
        ".......yyy......",
        "......yyy.......",
        ".....yy.y.......",
        ".....y..........",
        "................",
    ],
}


def png(rows):
    raw = b"".join(b"\0" + b"".join(bytes(COLOURS[c]) for c in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    folder = sys.argv[1]
    for number, rows in ICONS.items():
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), number
        with open(f"{folder}/{number}.png", "wb") as out:
            out.write(png(rows))


if __name__ == "__main__":
    main()
