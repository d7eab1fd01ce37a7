"""Writes the XLS workbooks the tests read into the folder given as the only
argument. parts.xls holds the same cells as the parts workbook the tests
write as XLSX, so that both formats must give the same table. The others
hold texts far larger than the file: one text stored once in the file's
string table and shown by many cells, each of which gets its own copy when
the sheet is read."""

import datetime
import os
import struct
import sys

import xlwt


def parts_book(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Parts")
    date_style = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    # Row 0 and column 0 stay empty: the used range starts at B2.
    headings = ["Length", "Width", "Quantity", "Material", "Label", "Made"]
    for i, text in enumerate(headings):
        sheet.write(1, 1 + i, text)
    rows = [
        [600, 400.5, 2, "Oak", "door", datetime.date(2026, 3, 10)],
        [1200, 0.1, 1, "Birch 18", "shelf \u00fc", None],
        [-3.25, 1e-7, 12345678901, "", "long  text", datetime.date(1999, 12, 31)],
    ]
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is None or value == "":
                continue
            if isinstance(value, datetime.date):
                sheet.write(2 + r, 1 + c, value, date_style)
            else:
                sheet.write(2 + r, 1 + c, value)
    book.add_sheet("Second").write(0, 0, "not the first sheet")
    book.save(path)


def repeated_text_book(path, rows, length):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("S")
    text = "x" * length
    for row in range(rows):
        sheet.write(row, 0, text)
    book.save(path)


def string_of_any_length(text, encoding="ascii"):
    """xlwt's string packing without its cap of 32,767 characters: the file
    format counts a string's characters in 16 bits."""
    try:
        return struct.pack("<HB", len(text), 0) + text.encode("latin1")
    except UnicodeEncodeError:
        packed = text.encode("utf_16_le")
        return struct.pack("<HB", len(packed) // 2, 1) + packed


def long_text_book(path, text):
    """A1 holds 1 and C5 the text, the only string of the string table: one
    that starts in the table's own record runs over into as many CONTINUE
    records as its length needs (8,213 one-byte or 4,106 two-byte characters
    in the first, 8,223 or 4,111 in each after it)."""
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("S")
    sheet.write(0, 0, 1)
    sheet.write(4, 2, text)
    capped = xlwt.BIFFRecords.upack2
    xlwt.BIFFRecords.upack2 = string_of_any_length
    try:
        book.save(path)
    finally:
        xlwt.BIFFRecords.upack2 = capped


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    parts_book(os.path.join(folder, "parts.xls"))
    # 100 KB of text in a file of a few KB.
    repeated_text_book(os.path.join(folder, "repeated.xls"), 100, 1000)
    # 240 MB of text in a file of about 1 MB.
    repeated_text_book(os.path.join(folder, "xls-30000-long-strings.xls"), 30000, 8000)
    # Texts that fill two records to their ends, the most the library reads
    # whole, and a two-byte text of one character more than a cell holds.
    long_text_book(os.path.join(folder, "xls-cjk-8217-characters-in-two-records.xls"), "\u6f22" * 8217)
    long_text_book(os.path.join(folder, "xls-ascii-16436-characters-in-two-records.xls"), "x" * 16436)
    long_text_book(os.path.join(folder, "xls-cjk-32768-characters.xls"), "\u6f22" * 32768)
    # A text the library hands over up to its NUL character only.
    long_text_book(os.path.join(folder, "xls-text-with-nul.xls"), "Oak\u0000door")


if __name__ == "__main__":
    main()
