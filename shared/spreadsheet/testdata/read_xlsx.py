"""Prints the first sheet of an .xlsx workbook as openpyxl reads it: the sheet's name,
then one line per cell that holds a value, "row|column|type|value" (1-based, the value's
line breaks and bars shown as \\n and \\|)."""
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(77)

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
print("SHEET|" + sheet.title)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        text = str(cell.value).replace("\\", "\\\\").replace("\n", "\\n").replace("|", "\\|")
        print(f"CELL|{cell.row}|{cell.column}|{type(cell.value).__name__}|{text}")
