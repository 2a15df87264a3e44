"""Writes an .xlsx workbook through openpyxl with the kinds of cell a reader meets in
workbooks of other programs: shared texts, numbers, booleans, a formula without a computed value, a gap of
columns and rows, and a second sheet. Usage: write_xlsx.py OUT.xlsx"""
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(77)

book = openpyxl.Workbook()
first = book.active
first.title = "零件"
first.append(["序号", "名称", "数量", "单重"])
first.append([1, "齿轮", 2, 0.25])
first.append([2, "  轴  ", True, 1e20])
first["D5"] = "只有D5"
first["A6"] = "=1+1"
second = book.create_sheet("第二页")
second["A1"] = "不读"
book.save(sys.argv[1])
