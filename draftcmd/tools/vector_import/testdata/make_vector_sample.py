"""Writes a sample file of the binary pen format to the path given.

Layout: 31 header bytes, the first pen word at byte 31, then records of 16-bit
little-endian words: a pen word (0xFF00 + colour) equal to the current pen starts a point
list of X, Y pairs (0xFFFF is 0), a different one changes the pen; 0xFD00 starts a
polygon (count, one ignored word, then 0xFD00 X Y per vertex); 0xFE00 as a pair's X ends
a list and steps back one byte; 0xFC00 ends the data.

The sample: a red list (0,0) (100,0) (100,0) (100,50), a green list (100,50) (0,50)
ended by a break whose bytes lead into a polygon record of four vertices
(200,0) (300,0) (300,100) (200,100), which the reader draws as a filled triangle.
"""
import struct
import sys

END, POLYGON, BREAK, ZERO = 0xFC00, 0xFD00, 0xFE00, 0xFFFF


def words(*values):
    return b"".join(struct.pack("<H", v) for v in values)


data = b"BINARY PEN FILE 1.0".ljust(31, b"\0")
data += words(0xFF01)                                   # first pen: colour 1
data += words(0xFF01, ZERO, ZERO, 100, ZERO, 100, ZERO, 100, 50)
data += words(0xFF03)                                   # as a pair's X: the list ends, the pen changes
data += words(0xFF03, 100, 50, 0, 50)
data += words(BREAK) + bytes([0x00, 0x00, 0xFD])       # the next record word is 0xFD00
data += words(4, 0)
for x, y in ((200, 0), (300, 0), (300, 100), (200, 100)):
    data += words(POLYGON, x, y)
data += words(END)

with open(sys.argv[1], "wb") as out:
    out.write(data)
